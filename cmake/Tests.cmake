# Rule tests, whole-game scripts and benchmarks.

include(GoogleTest)
list(APPEND VARUR_COMMON_HEADERS <gtest/gtest.h>)

varur_library(varur-test-support Tests/support)
target_link_libraries(varur-test-support PUBLIC varur-driver GTest::gtest)

varur_program(varur-tests Tests EXCLUDE "^Tests/(support|Engine/video)/")
target_link_libraries(varur-tests PRIVATE varur-test-support varur-table-baker varur-sanitizer-options GTest::gtest_main
    PkgConfig::Sound PkgConfig::Store)
add_dependencies(varur-tests assets)
set_source_files_properties(Tests/play/EnduranceTest.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON
    COMPILE_DEFINITIONS VARUR_PLAY_STEPS="${PROJECT_SOURCE_DIR}/Tests/play/steps/")
set_source_files_properties(Tests/content/TextRules.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON
    COMPILE_DEFINITIONS VARUR_TEXT_SOURCES="${PROJECT_SOURCE_DIR}/Assets/Table/Text/")
gtest_discover_tests(varur-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)

varur_program(varur-movie-tests Tests/Engine/video)
target_link_libraries(varur-movie-tests PRIVATE varur-test-support varur-movie varur-sanitizer-options
    GTest::gtest_main)
add_dependencies(varur-movie-tests assets)
gtest_discover_tests(varur-movie-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)

# The skeleton that varur-uigen writes is compiled into the tests.
set(uigen_assets ${PROJECT_SOURCE_DIR}/Tests/Tools/uigen/assets)
set(skeleton ${PROJECT_BINARY_DIR}/uigen/Script/UI/Popup/UIPopup_Sample.h)
add_custom_command(OUTPUT ${skeleton} DEPENDS varur-uigen ${uigen_assets}/UIPopup_Sample.json
    COMMAND varur-uigen --assets ${uigen_assets} --project ${PROJECT_BINARY_DIR}/uigen UIPopup_Sample)
target_sources(varur-tests PRIVATE ${skeleton} Tools/uigen/UIScriptMaker.cpp)
set_source_files_properties(Tests/Tools/uigen/SkeletonTest.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON
    INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/uigen COMPILE_DEFINITIONS VARUR_UIGEN_ASSETS="${uigen_assets}")

file(GLOB_RECURSE scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Tests/play/*.play)
foreach(script ${scripts})
    cmake_path(GET script STEM name)
    add_test(NAME Play.${name} COMMAND varur-drive --seed 1 ${script})
    set_tests_properties(Play.${name} PROPERTIES TIMEOUT 900)
endforeach()

if(NOT VARUR_SANITIZE)
    # Play.every-screen is the English tour.
    file(GLOB translations CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Assets/Table/Text/*.po)
    list(FILTER translations EXCLUDE REGEX "/en\\.po$")
    foreach(translation ${translations})
        cmake_path(GET translation STEM code)
        add_test(NAME Play.every-screen.${code}
            COMMAND varur-drive --seed 1 --lang ${code} ${PROJECT_SOURCE_DIR}/Tests/play/every-screen.play)
        set_tests_properties(Play.every-screen.${code} PROPERTIES TIMEOUT 900)
    endforeach()

    add_test(NAME Play.killed COMMAND ${PROJECT_SOURCE_DIR}/Tests/play/killed.sh $<TARGET_FILE:varur-drive> 20)
    add_test(NAME Play.window COMMAND ${PROJECT_SOURCE_DIR}/Tests/play/window.sh $<TARGET_FILE:varur>)

    varur_program(varur-bench Tools/bench)
    target_link_libraries(varur-bench PRIVATE varur-test-support benchmark::benchmark)
    add_dependencies(varur-bench assets)
    set_source_files_properties(Tools/bench/Switches.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON
        COMPILE_DEFINITIONS VARUR_PLAY_STEPS="${PROJECT_SOURCE_DIR}/Tests/play/steps/")
endif()

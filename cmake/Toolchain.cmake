# Compiler settings, and the functions that make every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Damage and stats are truncated single-precision results, so no multiply and add may be fused.
add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 reports overlaps and overflows inside std::string that cannot happen.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
add_link_options(-Wl,--as-needed)

if(VARUR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The base directory lets several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# No two builds of a precompiled header are alike, so ccache is told what went into it instead of hashing it.
function(varur_precompile target)
    target_precompile_headers(${target} PRIVATE ${VARUR_COMMON_HEADERS})
    set(ingredients ${VARUR_COMMON_HEADERS})
    foreach(header fmt/core.h glm/glm.hpp gtest/gtest.h)
        file(TIMESTAMP /usr/include/${header} installed)
        list(APPEND ingredients ${installed})
    endforeach()
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum CONTENT "${ingredients}")
endfunction()

# Gives `target` the .cpp files below `folder`; ONLY and EXCLUDE narrow them by a regular expression.
function(varur_sources target folder)
    cmake_parse_arguments(ARG "" "ONLY;EXCLUDE" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(ARG_ONLY)
        list(FILTER sources INCLUDE REGEX ${ARG_ONLY})
    endif()
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    target_sources(${target} PRIVATE ${sources})
    list(LENGTH sources count)
    if(count GREATER 1)
        varur_precompile(${target})
    endif()
endfunction()

function(varur_library target folder)
    add_library(${target} STATIC)
    varur_sources(${target} ${folder} ${ARGN})
endfunction()

function(varur_program target folder)
    add_executable(${target})
    varur_sources(${target} ${folder} ${ARGN})
endfunction()

set(VARUR_COMMON_HEADERS <algorithm> <any> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <utility> <vector> <fmt/core.h> <glm/common.hpp> <glm/ext/quaternion_float.hpp>
    <glm/geometric.hpp> <glm/mat4x4.hpp> <glm/trigonometric.hpp>)

# The libraries from packages.txt, named after their job.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET egl glesv2 stb)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz icu-uc)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal vorbisfile)
pkg_check_modules(Movie REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)
pkg_check_modules(Collision REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Store REQUIRED IMPORTED_TARGET sqlite3)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(pugixml REQUIRED)
find_package(Threads REQUIRED)

# What every target has. glm, nlohmann-json, tsl-ordered-map and CLI11 are headers only.
add_library(varur-base INTERFACE)
target_include_directories(varur-base INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(varur-base INTERFACE
    GLM_FORCE_LEFT_HANDED VARUR_VERSION="${PROJECT_VERSION}")
target_link_libraries(varur-base INTERFACE fmt::fmt Threads::Threads)

add_library(varur-sanitizer-options INTERFACE)
if(VARUR_SANITIZE)
    target_sources(varur-sanitizer-options INTERFACE ${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp)
    target_link_options(varur-sanitizer-options INTERFACE -rdynamic)
endif()

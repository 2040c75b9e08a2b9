# The browser build: the same game core on the web backend (canvas, Web Audio, page
# events), compiled with emscripten into a folder any static file server can serve.
# No SDL, no tests, no tools: only the page. Configure with emcmake into its own tree.

# The font compiler runs on the build machine, not in the browser, so it is built with the
# host's compiler at configure time.
find_program(HOST_CXX NAMES c++ g++ clang++ REQUIRED)
set(HOST_FONTGEN ${CMAKE_BINARY_DIR}/host/fontgen)
add_custom_command(OUTPUT ${HOST_FONTGEN}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
    COMMAND ${HOST_CXX} -std=c++20 -O1 -o ${HOST_FONTGEN} ${CMAKE_SOURCE_DIR}/tools/fontgen/main.cpp
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/fontgen/main.cpp
    COMMENT "Building the font compiler for the build machine")
set(FONT_SOURCE ${CMAKE_SOURCE_DIR}/src/platform/font/Font8x8.txt)
set(FONT_OUTPUT ${CMAKE_BINARY_DIR}/generated/Font8x8Data.cpp)
add_custom_command(OUTPUT ${FONT_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND ${HOST_FONTGEN} ${FONT_SOURCE} ${FONT_OUTPUT}
    DEPENDS ${HOST_FONTGEN} ${FONT_SOURCE}
    COMMENT "Compiling the 8x8 font")

# The game's C++ exceptions (GameEnded, script errors) must cross the waits that hand
# control to the browser.
set(WEB_COMMON_FLAGS -fexceptions)
add_compile_options(${WEB_COMMON_FLAGS})

# The game's folders as the desktop has them, with PNG files written by the page's own
# encoder (the browser has no libpng).
include(cmake/Layers.cmake)
garmentia_add_layers(
    PLATFORM_EXTRA ${FONT_OUTPUT} ${CMAKE_SOURCE_DIR}/src/platform/web/WebPngWriter.cpp
    PLATFORM_EXCLUDE "/src/platform/PngWriter\\.cpp$")

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX "/WebPngWriter\\.cpp$")
add_library(garmentia_web STATIC ${WEB_SOURCES})
target_link_libraries(garmentia_web PUBLIC garmentia_platform)
add_executable(garmentia ${CMAKE_SOURCE_DIR}/src/shell/WebMain.cpp)
target_link_libraries(garmentia PRIVATE garmentia_shell garmentia_web)

# The page folder holds only what is served: index.html, the script, the module and the data.
set(WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set_target_properties(garmentia PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${WEB_PAGE_DIR}
    SUFFIX ".js"
    LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/page.js")
file(GLOB WEB_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
target_link_options(garmentia PRIVATE
    ${WEB_COMMON_FLAGS}
    -sASYNCIFY
    -sASYNCIFY_STACK_SIZE=65536
    -sALLOW_MEMORY_GROWTH
    -sINITIAL_MEMORY=33554432
    -sENVIRONMENT=web
    -sEXIT_RUNTIME=1
    -sEXPORTED_FUNCTIONS=_main,_malloc,_GarmentiaFillAudio
    -sEXPORTED_RUNTIME_METHODS=FS
    --pre-js ${CMAKE_SOURCE_DIR}/web/page.js
    --preload-file ${CMAKE_SOURCE_DIR}/data@/game)
set_property(TARGET garmentia APPEND PROPERTY LINK_DEPENDS ${WEB_DATA_FILES})
add_custom_command(TARGET garmentia POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${WEB_PAGE_DIR}/index.html)

# The browser build: the same game core on the web backend (canvas, Web Audio, page
# events), compiled with emscripten into a folder any static file server can serve.
# No SDL, no tests: the page, and the icon tool that draws the page's icons at build time.
# Configure with emcmake into its own tree.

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

# Pictures are written by the desktop's own libpng and zlib, from Debian's sources of the
# versions the desktop links (`make web-deps` fetches them), so that a picture saved in the
# page is the desktop's file byte for byte. They are not our code: no warnings of ours apply.
enable_language(C)
set(DEBIAN_SOURCES ${CMAKE_SOURCE_DIR}/web/debian-sources)
foreach(library zlib libpng1.6)
    if(NOT EXISTS ${DEBIAN_SOURCES}/${library}/.complete)
        message(FATAL_ERROR "No Debian source of ${library} in ${DEBIAN_SOURCES}: "
                            "`make web-deps` fetches it")
    endif()
endforeach()
set(ZLIB_SOURCE ${DEBIAN_SOURCES}/zlib)
add_library(web_zlib STATIC ${ZLIB_SOURCE}/adler32.c ${ZLIB_SOURCE}/crc32.c
    ${ZLIB_SOURCE}/deflate.c ${ZLIB_SOURCE}/trees.c ${ZLIB_SOURCE}/zutil.c
    ${ZLIB_SOURCE}/inflate.c ${ZLIB_SOURCE}/inftrees.c ${ZLIB_SOURCE}/inffast.c)
target_include_directories(web_zlib SYSTEM PUBLIC ${ZLIB_SOURCE})
set(PNG_SOURCE ${DEBIAN_SOURCES}/libpng1.6)
set(PNG_CONFIG ${CMAKE_BINARY_DIR}/generated/libpng)
configure_file(${PNG_SOURCE}/scripts/pnglibconf.h.prebuilt ${PNG_CONFIG}/pnglibconf.h COPYONLY)
set(PNG_PARTS png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset
    pngtrans pngwio pngwrite pngwtran pngwutil)
list(TRANSFORM PNG_PARTS PREPEND ${PNG_SOURCE}/)
list(TRANSFORM PNG_PARTS APPEND .c)
add_library(web_png STATIC ${PNG_PARTS})
target_include_directories(web_png SYSTEM PUBLIC ${PNG_SOURCE} ${PNG_CONFIG})
target_link_libraries(web_png PUBLIC web_zlib)
set_target_properties(web_zlib web_png PROPERTIES COMPILE_OPTIONS "-w")

# The game's C++ exceptions (GameEnded, script errors) must cross the waits that hand
# control to the browser.
set(WEB_COMMON_FLAGS -fexceptions)
add_compile_options(${WEB_COMMON_FLAGS})

# The game's folders as the desktop has them.
include(cmake/Layers.cmake)
garmentia_add_layers(PLATFORM_EXTRA ${FONT_OUTPUT})
target_link_libraries(garmentia_platform PUBLIC web_png)

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
add_library(garmentia_web STATIC ${WEB_SOURCES})
target_link_libraries(garmentia_web PUBLIC garmentia_platform)
add_executable(garmentia ${CMAKE_SOURCE_DIR}/src/shell/WebMain.cpp)
target_link_libraries(garmentia PRIVATE garmentia_shell garmentia_web)

# The page folder holds only what is served: the page, its scripts, the module, the data,
# the icons, the manifest and the service worker.
set(WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set_target_properties(garmentia PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${WEB_PAGE_DIR}
    SUFFIX ".js")
file(GLOB WEB_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
# The shipped data is packed at /shipped; the game plays in the page's stored folder, filled
# from it (src/platform/web/StoredFolder.h).
target_link_options(garmentia PRIVATE
    ${WEB_COMMON_FLAGS}
    -sASYNCIFY
    -sASYNCIFY_STACK_SIZE=65536
    -sALLOW_MEMORY_GROWTH
    -sINITIAL_MEMORY=33554432
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_GarmentiaFillAudio,_GarmentiaImportFileName
    -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToUTF8,lengthBytesUTF8
    -lidbfs.js
    --preload-file ${CMAKE_SOURCE_DIR}/data@/shipped)
set_property(TARGET garmentia APPEND PROPERTY LINK_DEPENDS ${WEB_DATA_FILES})

# The icon tool of the desktop build, compiled here too and run under node with the build
# machine's files, draws the page's icons from the data.
add_executable(icons ${CMAKE_SOURCE_DIR}/tools/icons/main.cpp
    ${CMAKE_SOURCE_DIR}/tools/icons/IconImage.cpp)
target_include_directories(icons PRIVATE ${CMAKE_SOURCE_DIR}/tools ${CMAKE_SOURCE_DIR}/tools/icons)
target_link_libraries(icons PRIVATE garmentia_shell)
target_link_options(icons PRIVATE ${WEB_COMMON_FLAGS} -sNODERAWFS -sENVIRONMENT=node
    -sSINGLE_FILE -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME)
find_program(NODE_PROGRAM NAMES nodejs node REQUIRED)
set(WEB_ICON_SIZES 192 512)
set(WEB_ICON_FOLDER ${CMAKE_BINARY_DIR}/icons)
set(WEB_ICON_FILES)
foreach(size ${WEB_ICON_SIZES})
    list(APPEND WEB_ICON_FILES ${WEB_ICON_FOLDER}/${size}x${size}/apps/garmentia.png)
endforeach()
add_custom_command(OUTPUT ${WEB_ICON_FILES}
    COMMAND ${NODE_PROGRAM} $<TARGET_FILE:icons> ${CMAKE_SOURCE_DIR}/data
            ${WEB_ICON_FOLDER} garmentia ${WEB_ICON_SIZES}
    DEPENDS icons ${WEB_DATA_FILES}
    COMMENT "Drawing the page's icons")

# The page's own files beside the module, and the service worker that keeps them all for
# offline starts, named by a digest of everything it keeps so that a new build replaces the
# cache (cmake/WebPage.cmake).
# The page's script is ES modules, one a job, in web/page/ (its StartUp.js loads the game).
file(GLOB WEB_PAGE_MODULES RELATIVE ${CMAKE_SOURCE_DIR}/web CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/web/page/*.js)
set(WEB_STATIC_FILES index.html sound-worklet.js ${WEB_PAGE_MODULES})
list(TRANSFORM WEB_STATIC_FILES PREPEND ${CMAKE_SOURCE_DIR}/web/ OUTPUT_VARIABLE WEB_STATIC_SOURCES)
add_custom_command(OUTPUT ${WEB_PAGE_DIR}/service-worker.js
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DPAGE_DIR=${WEB_PAGE_DIR}
            "-DSTATIC_FILES=${WEB_STATIC_FILES}" -DICON_FOLDER=${WEB_ICON_FOLDER}
            "-DICON_SIZES=${WEB_ICON_SIZES}" -P ${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake
    DEPENDS garmentia ${WEB_ICON_FILES} ${WEB_STATIC_SOURCES}
            ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${CMAKE_SOURCE_DIR}/web/service-worker.js
            ${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake
    COMMENT "Laying out the page and its service worker"
    VERBATIM)
add_custom_target(web_page ALL DEPENDS ${WEB_PAGE_DIR}/service-worker.js)

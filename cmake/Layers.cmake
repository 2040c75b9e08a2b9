# One static library per floor of the stack written down at the top of CMakeLists.txt, each
# linking the floor below it: garmentia_platform, garmentia_common, ..., garmentia_shell,
# which carries the whole game but the backends and the entry points. A floor is a folder
# with all its sub-folders, but those that the lists name themselves: a sub-floor such as
# drawing/geometry is its own library (garmentia_drawing_geometry) below its parent, and the
# backends (platform/sdl, platform/web) are built by their own builds. Both the desktop
# build and the page's build make the game this way, from the same lists.
#
#   garmentia_add_layers(PLATFORM_EXTRA <sources> PLATFORM_EXCLUDE <regex>)
#
# PLATFORM_EXTRA joins the platform library (the generated font, the page's PNG encoder);
# PLATFORM_EXCLUDE drops platform files a build replaces. The common library carries the
# generated header common/Version.h to every folder above it.
function(garmentia_add_layers)
    cmake_parse_arguments(ARG "" "PLATFORM_EXCLUDE" "PLATFORM_EXTRA" ${ARGN})
    set(below "")
    foreach(layer ${GARMENTIA_LAYERS})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${layer}/*.cpp)
        foreach(other ${GARMENTIA_LAYERS} ${GARMENTIA_BACKENDS})
            string(FIND "${other}" "${layer}/" at)
            if(at EQUAL 0)
                file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${other}/*.cpp)
                if(nested)
                    list(REMOVE_ITEM sources ${nested})
                endif()
            endif()
        endforeach()
        if(layer STREQUAL "platform")
            list(APPEND sources ${ARG_PLATFORM_EXTRA})
            if(ARG_PLATFORM_EXCLUDE)
                list(FILTER sources EXCLUDE REGEX "${ARG_PLATFORM_EXCLUDE}")
            endif()
        endif()
        # The entry points become the executables.
        list(FILTER sources EXCLUDE REGEX "/src/shell/[A-Za-z]*Main\\.cpp$")
        string(REPLACE "/" "_" library garmentia_${layer})
        add_library(${library} STATIC ${sources})
        target_include_directories(${library} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        if(below)
            target_link_libraries(${library} PUBLIC ${below})
        endif()
        set(below ${library})
    endforeach()
    # The version of project() reaches the code as common/Version.h, made in the build tree.
    set(generated_headers ${CMAKE_BINARY_DIR}/generated/include)
    configure_file(${CMAKE_SOURCE_DIR}/src/common/Version.h.in
                   ${generated_headers}/common/Version.h @ONLY)
    target_include_directories(garmentia_common PUBLIC ${generated_headers})
endfunction()

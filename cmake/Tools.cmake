# The authoring and preview tools. Each folder tools/<name>/ with a main.cpp becomes the tool
# <name>; the folder's other sources form the library tool_<name>, compiled once for every
# program that needs them: the closet compiler takes the wardrobe's figures and palette, the
# unit tests check the icons' cropping.
#
# The font compiler runs at build time and is built with the game's folders (CMakeLists.txt).
function(garmentia_add_tool tool_name)
    set(tool_dir ${CMAKE_SOURCE_DIR}/tools/${tool_name})
    set(tool_main ${tool_dir}/main.cpp)
    add_executable(${tool_name} ${tool_main})
    # Headers shared between tools and with the tests are named by folder ("sheets/...").
    target_include_directories(${tool_name} PRIVATE ${CMAKE_SOURCE_DIR}/tools)
    file(GLOB tool_parts CONFIGURE_DEPENDS ${tool_dir}/*.cpp)
    list(REMOVE_ITEM tool_parts ${tool_main})
    if(tool_parts)
        add_library(tool_${tool_name} STATIC ${tool_parts})
        target_include_directories(tool_${tool_name} PUBLIC ${tool_dir})
        target_link_libraries(tool_${tool_name} PUBLIC garmentia_shell)
        target_link_libraries(${tool_name} PRIVATE tool_${tool_name})
    else()
        target_link_libraries(${tool_name} PRIVATE garmentia_shell)
    endif()
endfunction()

# The game-only build needs just the one that draws the icons.
if(GARMENTIA_GAME_ONLY)
    garmentia_add_tool(icons)
    return()
endif()

file(GLOB TOOL_MAINS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*/main.cpp)
foreach(tool_main ${TOOL_MAINS})
    get_filename_component(tool_dir ${tool_main} DIRECTORY)
    get_filename_component(tool_name ${tool_dir} NAME)
    if(NOT tool_name STREQUAL "fontgen")
        garmentia_add_tool(${tool_name})
    endif()
endforeach()

# The closet compiler builds its title drawing from the wardrobe's figures and garments and
# takes the wardrobe's palette, so both data files always agree.
target_link_libraries(tool_closet PUBLIC tool_wardrobe)

# The fuzz targets, one fuzz/<Name>Fuzz.cpp per file or text the game reads, built against the
# same folder libraries and test support as everything else.
#
# In the fuzzing build (GARMENTIA_FUZZ, clang) each becomes the libFuzzer program <Name>Fuzz,
# which scripts/fuzz.sh runs. In the other builds each becomes <Name>FuzzReplay, the target
# with a driver that replays files through it: a target cannot fall behind its reader, and
# every test run reads the game's data and the inputs that once broke a reader through every
# target, under the sanitizers in the sanitizer build.
file(GLOB FUZZ_TARGET_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*Fuzz.cpp)

if(GARMENTIA_FUZZ)
    foreach(fuzz_source ${FUZZ_TARGET_SOURCES})
        get_filename_component(fuzz_name ${fuzz_source} NAME_WE)
        add_executable(${fuzz_name} ${fuzz_source})
        target_include_directories(${fuzz_name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
        target_link_libraries(${fuzz_name} PRIVATE garmentia_test_support)
        target_link_options(${fuzz_name} PRIVATE -fsanitize=fuzzer)
    endforeach()
    return()
endif()

add_library(garmentia_fuzz_replay OBJECT ${CMAKE_SOURCE_DIR}/fuzz/ReplayMain.cpp)
target_link_libraries(garmentia_fuzz_replay PUBLIC garmentia_test_support)
foreach(fuzz_source ${FUZZ_TARGET_SOURCES})
    get_filename_component(fuzz_name ${fuzz_source} NAME_WE)
    add_executable(${fuzz_name}Replay ${fuzz_source})
    target_include_directories(${fuzz_name}Replay PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
    target_link_libraries(${fuzz_name}Replay PRIVATE garmentia_fuzz_replay)
    add_test(NAME fuzz.${fuzz_name}
        COMMAND ${fuzz_name}Replay ${CMAKE_SOURCE_DIR}/data ${CMAKE_SOURCE_DIR}/tests/fixtures/drawing
            ${CMAKE_SOURCE_DIR}/tests/fixtures/fuzz/${fuzz_name})
endforeach()

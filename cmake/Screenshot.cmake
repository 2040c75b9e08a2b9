# cmake -DGAME=... -DDATA=... -DSCRIPT=... -DWORK=... -DOUTPUT=... -P Screenshot.cmake
#
# The software centre's screenshot: the game plays SCRIPT headless in a fresh copy of DATA
# (in WORK), and the one picture its picture key saved there becomes OUTPUT.
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK}/game)
execute_process(COMMAND ${GAME} --headless --script ${SCRIPT} --shots ${WORK}/shots quiet
    WORKING_DIRECTORY ${WORK}/game RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the screenshot's run ended with ${status}")
endif()
file(GLOB pictures ${WORK}/shots/Garmentia-*.png)
list(LENGTH pictures count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "the screenshot's run saved ${count} pictures, not one")
endif()
file(COPY_FILE ${pictures} ${OUTPUT})

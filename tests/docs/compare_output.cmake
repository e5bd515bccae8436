# cmake -DGENERATOR=<program> -DEXPECTED=<file> -DOUT=<file> -P compare_output.cmake
# Fails unless what GENERATOR writes on its standard output is EXPECTED, byte for byte.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${GENERATOR} OUTPUT_FILE ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED} RESULT_VARIABLE differ)
if(differ)
  execute_process(COMMAND diff -u ${EXPECTED} ${OUT})
  message(FATAL_ERROR "${EXPECTED} is not what ${GENERATOR} makes (written to ${OUT}); "
                      "regenerate it: ${GENERATOR} > ${EXPECTED}")
endif()

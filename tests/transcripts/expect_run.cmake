# cmake -DCOMMAND=<list> -DSTATUS=<n> [-DSTDOUT=<regex>] [-DSTDERR=<regex>]
#       [-DINPUT=<text> | -DINPUT_FILE=<file>] -P expect_run.cmake
# Runs COMMAND with INPUT, the file INPUT_FILE or nothing on standard input and fails unless it
# exits with STATUS and its output matches the regular expressions.
cmake_minimum_required(VERSION 3.25)
if(INPUT_FILE)
  set(input_file ${INPUT_FILE})
else()
  string(RANDOM LENGTH 8 tag)
  set(input_file ${CMAKE_CURRENT_BINARY_DIR}/expect_run_${tag}.txt)
  file(WRITE ${input_file} "${INPUT}")
endif()
execute_process(COMMAND ${COMMAND} INPUT_FILE ${input_file} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT INPUT_FILE)
  file(REMOVE ${input_file})
endif()
if(NOT "${status}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT "${STDOUT}" STREQUAL "" AND NOT out MATCHES "${STDOUT}")
  message(FATAL_ERROR "standard output does not match ${STDOUT}:\n${out}")
endif()
if(NOT "${STDERR}" STREQUAL "" AND NOT err MATCHES "${STDERR}")
  message(FATAL_ERROR "standard error does not match ${STDERR}:\n${err}")
endif()

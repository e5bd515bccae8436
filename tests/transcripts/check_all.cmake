# cmake -DPLAY=<player> -DSAMPLE=<dir> -DOUT=<dir> -DTRANSCRIPTS=<list> -P check_all.cmake
# Makes a project folder of the sample game with the golden transcripts in its Transcripts/ and
# checks that fablewright-play --check-all passes them all, as an author's CI would run it.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${OUT})
file(GLOB files ${SAMPLE}/*)
file(COPY ${files} DESTINATION ${OUT})
file(COPY ${TRANSCRIPTS} DESTINATION ${OUT}/Transcripts)
list(LENGTH TRANSCRIPTS count)
execute_process(COMMAND ${PLAY} --check-all ${OUT} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "${count} passed, 0 failed\n")
  message(FATAL_ERROR "exit status ${status}\nstdout:\n${out}\nstderr:\n${err}")
endif()

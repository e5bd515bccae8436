# cmake -DGENERATOR=<program> -DSAMPLE=<folder> -DOUT=<folder> -P compare_sample.cmake
# Regenerates the sample game into OUT and fails unless every file equals SAMPLE's, byte for byte,
# and neither folder holds a file the other lacks.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the generator failed (${status})")
endif()
file(GLOB made RELATIVE ${OUT} ${OUT}/*)
file(GLOB kept RELATIVE ${SAMPLE} ${SAMPLE}/*)
list(SORT made)
list(SORT kept)
if(NOT made STREQUAL kept)
  message(FATAL_ERROR "the generator writes ${made}, examples/sample holds ${kept}")
endif()
foreach(name ${made})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${SAMPLE}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${name} differs from examples/sample/${name}: run "
                        "fablewright-make-sample examples/sample and commit the result")
  endif()
endforeach()

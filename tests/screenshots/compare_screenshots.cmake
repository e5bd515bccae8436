# cmake -DSHOOTER=<fablewright-screenshots> -DKEPT=<docs/screenshots> -DOUT=<folder> -P compare_screenshots.cmake
# Renders every window into OUT and fails unless each committed picture is made again, byte for
# byte: a change to a window's look or to what its presenter fills in shows here.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${SHOOTER} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fablewright-screenshots failed (${status})")
endif()
file(GLOB kept RELATIVE ${KEPT} ${KEPT}/*.png)
if(NOT kept)
  message(FATAL_ERROR "no pictures in ${KEPT}")
endif()
foreach(name ${kept})
  if(NOT EXISTS ${OUT}/${name})
    message(FATAL_ERROR "${name} was not made")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${KEPT}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${name} differs from docs/screenshots/${name}: look at ${OUT}/${name}, "
                        "and if the change is meant, copy it over and commit it")
  endif()
endforeach()

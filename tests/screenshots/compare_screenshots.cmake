# cmake -DSHOOTER=<fablewright-screenshots> -DKEPT=<docs/screenshots> -DOUT=<folder>
#       [-DEXPECT=differ] -P compare_screenshots.cmake
# Renders every window into OUT and fails unless each committed picture is made again, byte for
# byte: a change to a window's look or to what its presenter fills in shows here. With
# EXPECT=differ it fails unless some picture comes out otherwise, which shows that what the test
# changed about the machine (its fonts) reaches the pictures.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${SHOOTER} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fablewright-screenshots failed (${status})")
endif()
file(GLOB kept RELATIVE ${KEPT} ${KEPT}/*.png)
if(NOT kept)
  message(FATAL_ERROR "no pictures in ${KEPT}")
endif()
set(differing)
foreach(name ${kept})
  if(NOT EXISTS ${OUT}/${name})
    message(FATAL_ERROR "${name} was not made")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${KEPT}/${name}
                  RESULT_VARIABLE differs)
  if(differs AND NOT EXPECT STREQUAL "differ")
    message(FATAL_ERROR "${name} differs from docs/screenshots/${name}: look at ${OUT}/${name}, "
                        "and if the change is meant, copy it over and commit it")
  elseif(differs)
    list(APPEND differing ${name})
  endif()
endforeach()
if(EXPECT STREQUAL "differ")
  if(NOT differing)
    message(FATAL_ERROR "every picture is the same, so the change made for this test draws "
                        "nothing otherwise and the tests that rely on it prove nothing")
  endif()
  list(LENGTH differing count)
  message(STATUS "${count} pictures come out otherwise, as they should")
endif()

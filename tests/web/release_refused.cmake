# cmake -DRELEASE=<program> -DSAMPLE=<folder> -DWORK=<folder> -P release_refused.cmake
# A project whose locations file ends inside a record: the release refuses it with the loader's
# error and writes no page.
file(REMOVE_RECURSE ${WORK})
file(COPY ${SAMPLE}/ DESTINATION ${WORK}/project)
file(READ ${SAMPLE}/Project.Loc head LIMIT 37 HEX)
string(REGEX REPLACE "(..)" "\\\\x\\1" head "${head}")
execute_process(COMMAND printf "${head}" OUTPUT_FILE ${WORK}/project/Project.Loc)
execute_process(COMMAND ${RELEASE} ${WORK}/project -o ${WORK}/page.html
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "exit status ${status}, not 1")
endif()
if(NOT errors MATCHES "^fablewright-release: Project.Loc: [^\n]*end of file")
  message(FATAL_ERROR "unexpected error text: ${errors}")
endif()
if(EXISTS ${WORK}/page.html)
  message(FATAL_ERROR "a page was written")
endif()

# Runs the launcher on a fresh data folder and checks that the log holds the lines of
# EXPECT_IN_ORDER (separated by ";") in that order.
separate_arguments(ARGS UNIX_COMMAND "${ARGS}")
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${APP} ${ARGS} --data ${DATA} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 120)
set(all "${out}${err}")
message("${all}")
set(from 0)
foreach(line ${EXPECT_IN_ORDER})
  string(SUBSTRING "${all}" ${from} -1 rest)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log lacks '${line}' after the lines before it (exit code ${code})")
  endif()
  math(EXPR from "${from} + ${at}")
endforeach()

# Runs the launcher twice with the same arguments, each on a fresh data folder, and checks that
# both print the same digest line: a seeded run repeats itself.
separate_arguments(ARGS UNIX_COMMAND "${ARGS}")
foreach(run 1 2)
  file(REMOVE_RECURSE ${DATA}-${run})
  execute_process(COMMAND ${APP} ${ARGS} --data ${DATA}-${run} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_QUIET
                  TIMEOUT 120)
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "run ${run}: exit code ${code}\n${out}")
  endif()
  string(REGEX MATCH "autoplay: digest [^\n]*" digest${run} "${out}")
  if(NOT digest${run})
    message(FATAL_ERROR "run ${run} printed no digest\n${out}")
  endif()
endforeach()
message("${digest1}")
if(NOT digest1 STREQUAL digest2)
  message(FATAL_ERROR "the same seed gave two different runs:\n  ${digest1}\n  ${digest2}")
endif()

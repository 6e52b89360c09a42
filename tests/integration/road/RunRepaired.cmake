# Starts the launcher on a profile whose cash entry cannot be read: one run makes the profile, the
# entry is spoilt in its store, and the next run must repair it and tell the player.
separate_arguments(ARGS UNIX_COMMAND "${ARGS}")
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${APP} ${ARGS} --data ${DATA} RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET TIMEOUT 120)
if(NOT code STREQUAL "0" OR NOT EXISTS ${DATA}/prefs.sqlite)
  message(FATAL_ERROR "the first run made no profile (exit code ${code})")
endif()
execute_process(COMMAND ${PYTHON} -c
  "import sqlite3,sys; db=sqlite3.connect(sys.argv[1]); db.execute(\"INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('gameMoney', 2, 'lots')\"); db.commit()"
  ${DATA}/prefs.sqlite RESULT_VARIABLE spoilt)
if(NOT spoilt STREQUAL "0")
  message(FATAL_ERROR "could not spoil the stored cash entry")
endif()
execute_process(COMMAND ${APP} ${ARGS} --data ${DATA} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 120)
message("${out}")
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "exit code ${code}\n${err}")
endif()
# The notice service logs the keys, then shows its notice on the notice line.
string(FIND "${out}${err}" "profile: repaired unreadable entries: gameMoney" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the player was not told of the repaired cash entry")
endif()
# Without the notice line the text would fall back to the log alone.
string(FIND "${out}${err}" "notice: Some saved progress" fallback)
if(NOT fallback EQUAL -1)
  message(FATAL_ERROR "the notice fell back to the log: no notice line was up")
endif()

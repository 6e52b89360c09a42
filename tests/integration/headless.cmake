add_test(NAME integration_headless_run
  COMMAND hollowmark --headless --frames 300 --fixed-dt 0.0166667 --seed 7
          --data ${CMAKE_BINARY_DIR}/test-tmp/integration-data)
add_test(NAME integration_unknown_option COMMAND hollowmark --no-such-option)
set_tests_properties(integration_unknown_option PROPERTIES WILL_FAIL FALSE PASS_REGULAR_EXPRESSION "unknown option")
# What scripts/play runs with no display: the bot, unseeded and unpaced, plays the first battle to
# its win (the time of day moves with the frames, so nothing waits on a clock the frames outrun).
add_test(NAME integration_headless_bot_unseeded
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/unseeded/data
          -DEXPECT_CODE=0 "-DEXPECT_TEXT=autoplay: battles 1 won 1 lost 0" -DEXPECT_SAVED=1
          "-DARGS=--headless --autoplay=1"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)

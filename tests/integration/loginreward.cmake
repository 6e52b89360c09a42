# The live event's login reward in a whole run, on a profile past the first story: headless, the
# event gate is opened once the world map is up, the map's popup queue opens the dialog, OK pays it
# once and saves it, and the bot's battle still follows.
if(HM_DEV_TOOLS)
  add_test(NAME integration_login_reward_headless
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/loginreward/headless-data
            -DEXPECT_CODE=0 -DEXPECT_TEXT=autoplay:\ battles\ 1\ won\ 1
            "-DEXPECT_LOG=login reward check: the gate is open and the dialog queued;login reward: paid and saved;login reward check: passed"
            "-DREJECT_TEXT=login reward check: failed"
            "-DARGS=--headless --autoplay=1 --fixed-dt 0.0166667 --seed 7 --login-reward-check --content ${HM_NO_STORY_CONTENT}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  set_tests_properties(integration_login_reward_headless PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")
endif()

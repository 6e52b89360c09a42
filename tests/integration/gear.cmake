# The gear screen in whole runs: headless, the gear check gives a new PvP player the start gear and
# upgrades the helmet on the screen while the bot plays on; in a window under Xvfb, a capture of the
# screen with its figure dressed in the worn gear.
if(HM_DEV_TOOLS)
  add_test(NAME integration_gear_headless
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/gear/headless-data
            -DEXPECT_CODE=0 -DEXPECT_TEXT=autoplay:\ battles\ 1\ won\ 1
            "-DEXPECT_LOG=gear check: passed" "-DREJECT_TEXT=gear check: failed"
            "-DARGS=--headless --autoplay=1 --gear-check --fixed-dt 0.0166667 --seed 7 --content ${HM_NO_STORY_CONTENT}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  set_tests_properties(integration_gear_headless PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")

  find_program(HM_GEAR_XVFB xvfb-run)
  if(HM_GEAR_XVFB)
    set(HM_GEAR_SHOTS ${CMAKE_BINARY_DIR}/test-tmp/gear)
    add_test(NAME integration_screenshot_gear
      COMMAND ${CMAKE_COMMAND} -DAPP=${HM_GEAR_XVFB} -DDATA=${HM_GEAR_SHOTS}/window-data -DEXPECT_CODE=0
              "-DEXPECT_LOG=gear check: passed" "-DREJECT_TEXT=gear check: failed"
              "-DARGS=-a -s '-screen 0 1280x720x24' $<TARGET_FILE:hollowmark> --frames 1700 --fixed-dt 0.0166667 --seed 7 --click 640,560@480 --click 640,580@1000 --gear-check --screenshot ${HM_GEAR_SHOTS}/gear.png --content ${HM_NO_STORY_CONTENT}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_screenshot_gear PROPERTIES RUN_SERIAL TRUE
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" FIXTURES_SETUP hm_gear_screenshot
      FAIL_REGULAR_EXPRESSION "\\[error\\]")
    add_test(NAME integration_screenshot_gear_check COMMAND screenshot_check --gear ${HM_GEAR_SHOTS}/gear.png)
    set_tests_properties(integration_screenshot_gear_check PROPERTIES FIXTURES_REQUIRED hm_gear_screenshot)
  endif()
endif()

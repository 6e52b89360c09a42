# The event screens in whole runs, on a profile past the first story: headless, the event gate is
# opened once the world map is up, a silver trunk and a gold gacha box are bought and each is granted,
# counted and saved at its payment, and the bot's battle still follows; in a window under Xvfb, a
# capture of the gacha week kept open.
if(HM_DEV_TOOLS)
  set(HM_EVENTS_DIR ${CMAKE_BINARY_DIR}/test-tmp/events)
  add_test(NAME integration_events_headless
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_EVENTS_DIR}/headless-data -DEXPECT_CODE=0
            -DEXPECT_TEXT=autoplay:\ battles\ 1\ won\ 1
            "-DEXPECT_LOG=event check: the silver trunk was paid, counted, granted and saved;event check: the gold box was paid, counted and saved;event check: passed"
            "-DREJECT_TEXT=event check: failed"
            "-DARGS=--headless --autoplay=1 --fixed-dt 0.0166667 --seed 7 --event-check --content ${HM_NO_STORY_CONTENT}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  set_tests_properties(integration_events_headless PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")

  find_program(HM_EVENTS_XVFB xvfb-run)
  if(HM_EVENTS_XVFB)
    add_test(NAME integration_screenshot_gun_trial_week
      COMMAND ${CMAKE_COMMAND} -DAPP=${HM_EVENTS_XVFB} -DDATA=${HM_EVENTS_DIR}/window-data -DEXPECT_CODE=0
              "-DEXPECT_LOG=event check: passed (kept open)" "-DREJECT_TEXT=event check: failed"
              "-DARGS=-a -s '-screen 0 1280x720x24' $<TARGET_FILE:hollowmark> --frames 1400 --fixed-dt 0.0166667 --seed 7 --click 640,560@480 --event-check --screenshot ${HM_EVENTS_DIR}/gun-trial-week.png --content ${HM_NO_STORY_CONTENT}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_screenshot_gun_trial_week PROPERTIES RUN_SERIAL TRUE
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
      FAIL_REGULAR_EXPRESSION "\\[error\\]")
  endif()
endif()

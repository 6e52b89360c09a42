# The skin screens in whole runs: headless, the skin check wears the next glove from the glove
# chooser and pages the shop's skin carousel while the bot plays on; in a window under Xvfb, a
# capture of the carousel on the equipped gun's own look.
if(HM_DEV_TOOLS)
  add_test(NAME integration_skins_headless
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/skins/headless-data
            -DEXPECT_CODE=0 -DEXPECT_TEXT=autoplay:\ battles\ 1\ won\ 1
            "-DEXPECT_LOG=skin check: passed" "-DREJECT_TEXT=skin check: failed"
            "-DARGS=--headless --autoplay=1 --skin-check --fixed-dt 0.0166667 --seed 7 --content ${HM_NO_STORY_CONTENT}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  set_tests_properties(integration_skins_headless PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")

  find_program(HM_SKINS_XVFB xvfb-run)
  if(HM_SKINS_XVFB)
    set(HM_SKINS_SHOTS ${CMAKE_BINARY_DIR}/test-tmp/skins)
    add_test(NAME integration_screenshot_skins
      COMMAND ${CMAKE_COMMAND} -DAPP=${HM_SKINS_XVFB} -DDATA=${HM_SKINS_SHOTS}/window-data -DEXPECT_CODE=0
              "-DEXPECT_LOG=skin check: passed" "-DREJECT_TEXT=skin check: failed"
              "-DARGS=-a -s '-screen 0 1280x720x24' $<TARGET_FILE:hollowmark> --frames 1700 --fixed-dt 0.0166667 --seed 7 --click 640,560@480 --click 640,580@1000 --skin-check --screenshot ${HM_SKINS_SHOTS}/skins.png --content ${HM_NO_STORY_CONTENT}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_screenshot_skins PROPERTIES RUN_SERIAL TRUE
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" FIXTURES_SETUP hm_skins_screenshot
      FAIL_REGULAR_EXPRESSION "\\[error\\]")
    add_test(NAME integration_screenshot_skins_check COMMAND screenshot_check --skins ${HM_SKINS_SHOTS}/skins.png)
    set_tests_properties(integration_screenshot_skins_check PROPERTIES FIXTURES_REQUIRED hm_skins_screenshot)

    # The player's own road: Play, the daily reward's Claim, the map's GUNS, then the shop's SKINS
    # on the equipped gun, every step a click.
    add_test(NAME integration_screenshot_skins_button
      COMMAND ${CMAKE_COMMAND} -DAPP=${HM_SKINS_XVFB} -DDATA=${HM_SKINS_SHOTS}/button-data -DEXPECT_CODE=0
              "-DEXPECT_LOG=shop: opened on gun 1"
              "-DARGS=-a -s '-screen 0 1280x720x24' $<TARGET_FILE:hollowmark> --frames 1350 --fixed-dt 0.0166667 --seed 7 --click 640,560@480 --click 640,580@1000 --click 770,105@1080 --click 310,485@1180 --screenshot ${HM_SKINS_SHOTS}/skins-button.png --content ${HM_NO_STORY_CONTENT}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_screenshot_skins_button PROPERTIES RUN_SERIAL TRUE
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" FIXTURES_SETUP hm_skins_button_screenshot
      FAIL_REGULAR_EXPRESSION "\\[error\\]")
    add_test(NAME integration_screenshot_skins_button_check
      COMMAND screenshot_check --skins ${HM_SKINS_SHOTS}/skins-button.png)
    set_tests_properties(integration_screenshot_skins_button_check PROPERTIES
      FIXTURES_REQUIRED hm_skins_button_screenshot)
  endif()
endif()

# The one-time gun sale in whole runs: headless, the bot's second won region battle makes the offer, the
# region map's queue shows it (queued only below its price), the missing gold is added with the
# popup open and buying gives the gun with ten clips, status 0, saved; in a window under Xvfb, on a
# profile past the first story, a capture of the popup kept open on the region map.
if(HM_DEV_TOOLS)
  add_test(NAME integration_gun_sale_headless
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/sales/headless-data
            -DEXPECT_CODE=0 -DEXPECT_TEXT=autoplay:\ battles\ 2\ won\ 2
            "-DEXPECT_LOG=gun sale check: the win offers gun;gun sale check: the region map shows RECOMMENDGUN;gun sale check: passed"
            "-DREJECT_TEXT=gun sale check: failed"
            "-DARGS=--headless --autoplay=2 --gun-sale-check --fixed-dt 0.0166667 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  set_tests_properties(integration_gun_sale_headless PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")

  find_program(HM_SALES_XVFB xvfb-run)
  if(HM_SALES_XVFB)
    set(HM_SALES_SHOTS ${CMAKE_BINARY_DIR}/test-tmp/sales)
    add_test(NAME integration_screenshot_gun_sale
      COMMAND ${CMAKE_COMMAND} -DAPP=${HM_SALES_XVFB} -DDATA=${HM_SALES_SHOTS}/window-data -DEXPECT_CODE=0
              "-DEXPECT_LOG=gun sale check: passed (kept open)" "-DREJECT_TEXT=gun sale check: failed"
              "-DARGS=-a -s '-screen 0 1280x720x24' $<TARGET_FILE:hollowmark> --frames 900 --fixed-dt 0.0166667 --seed 7 --click 640,560@480 --gun-sale-check --screenshot ${HM_SALES_SHOTS}/gun-sale.png --content ${HM_NO_STORY_CONTENT}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_screenshot_gun_sale PROPERTIES RUN_SERIAL TRUE
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
      FAIL_REGULAR_EXPRESSION "\\[error\\]")
  endif()
endif()

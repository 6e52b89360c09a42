# The offer road in whole runs: headless, the first world map opens starter offer 0, the region map's
# queue opens its dialog and Buy reaches the purchase road with the pack's product (17) as its card, then the form-2
# special offer's dialog cards its pack and Buy takes the special-offer road (38); in a window
# under Xvfb, on a profile past the first story, a capture of the dialog kept open on the region map.
if(HM_DEV_TOOLS)
  add_test(NAME integration_offers_headless
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/offers/headless-data
            -DEXPECT_CODE=0 -DEXPECT_TEXT=autoplay:\ battles\ 1\ won\ 1
            "-DEXPECT_LOG=offer check: starter offer 0 current;offer check: the dialog shows pack 0 (product 17);PaymentController.BuySpecialOffer: 17 of family 1;offer check: the form-2 dialog shows 1 pack(s), the first product 38;PaymentController.BuySpecialOffer: 38 of family 8;offer check: passed"
            "-DREJECT_TEXT=offer check: failed"
            "-DARGS=--headless --autoplay=1 --offer-check --fixed-dt 0.0166667 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  set_tests_properties(integration_offers_headless PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")

  find_program(HM_OFFERS_XVFB xvfb-run)
  if(HM_OFFERS_XVFB)
    set(HM_OFFERS_SHOTS ${CMAKE_BINARY_DIR}/test-tmp/offers)
    add_test(NAME integration_screenshot_offer_dialog
      COMMAND ${CMAKE_COMMAND} -DAPP=${HM_OFFERS_XVFB} -DDATA=${HM_OFFERS_SHOTS}/window-data -DEXPECT_CODE=0
              "-DEXPECT_LOG=offer check: passed (kept open)" "-DREJECT_TEXT=offer check: failed"
              "-DARGS=-a -s '-screen 0 1280x720x24' $<TARGET_FILE:hollowmark> --frames 900 --fixed-dt 0.0166667 --seed 7 --click 640,560@480 --offer-check --screenshot ${HM_OFFERS_SHOTS}/offer-dialog.png --content ${HM_NO_STORY_CONTENT}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_screenshot_offer_dialog PROPERTIES RUN_SERIAL TRUE
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
      FAIL_REGULAR_EXPRESSION "\\[error\\]")
  endif()
endif()

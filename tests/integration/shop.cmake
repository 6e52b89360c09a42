# The weapon shop in whole runs: headless, the shop check crafts the gun made from pieces, buys a
# gun through the battle entry's door, orders a part for cash, moves the UTC clock past its delivery and takes it with Done while
# the bot plays on; in a window under Xvfb, a capture of the shop on the bought gun's turning model.
if(HM_DEV_TOOLS)
  add_test(NAME integration_shop_headless
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/shop/headless-data
            -DEXPECT_CODE=0 -DEXPECT_TEXT=autoplay:\ battles\ 1\ won\ 1
            "-DEXPECT_LOG=shop check: gun 31 crafted from 40 pieces;shop check: gun 3 bought;shop check: part ordered at level 1;shop check: passed (part level 2)"
            "-DREJECT_TEXT=shop check: failed"
            "-DARGS=--headless --autoplay=1 --shop-check --fixed-dt 0.0166667 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  set_tests_properties(integration_shop_headless PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")

  find_program(HM_SHOP_XVFB xvfb-run)
  if(HM_SHOP_XVFB)
    set(HM_SHOP_SHOTS ${CMAKE_BINARY_DIR}/test-tmp/shop)
    # On a fresh data folder each time: the check buys the gun of a new profile.
    add_test(NAME integration_screenshot_weapon_shop
      COMMAND ${CMAKE_COMMAND} -DAPP=${HM_SHOP_XVFB} -DDATA=${HM_SHOP_SHOTS}/window-data -DEXPECT_CODE=0
              "-DEXPECT_LOG=shop check: passed" "-DREJECT_TEXT=shop check: failed"
              "-DARGS=-a -s '-screen 0 1280x720x24' $<TARGET_FILE:hollowmark> --frames 1100 --fixed-dt 0.0166667 --seed 7 --click 640,560@480 --shop-check --screenshot ${HM_SHOP_SHOTS}/weapon-shop.png --content ${HM_NO_STORY_CONTENT}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    # Alone: the launcher gets two minutes, which a windowed sanitizer run shares badly.
    set_tests_properties(integration_screenshot_weapon_shop PROPERTIES RUN_SERIAL TRUE
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
      FAIL_REGULAR_EXPRESSION "\\[error\\]")

    # The player's own road, every step a click: Play, the daily reward's Claim, the map's GUNS, the
    # equipped gun's SKINS, a skin cell's detail and CLOSE, the carousel's next page and BACK; then
    # the gun's UPGRADE, its muzzle, UPGRADE for cash and YES, then BACK twice to the world map.
    add_test(NAME integration_screenshot_part_upgrade_button
      COMMAND ${CMAKE_COMMAND} -DAPP=${HM_SHOP_XVFB} -DDATA=${HM_SHOP_SHOTS}/upgrade-data -DEXPECT_CODE=0 -DTIMEOUT=300
              "-DEXPECT_LOG=shop: opened on gun 1;skins: gun 1 shows skin 0;skins: gun 1 shows skin 1;shop: part 0 of gun 1 upgraded, paid in kind 2"
              "-DARGS=-a -s '-screen 0 1280x720x24' $<TARGET_FILE:hollowmark> --frames 2320 --fixed-dt 0.0166667 --seed 7 --click 640,560@480 --click 640,580@1000 --click 770,105@1080 --capture ${HM_SHOP_SHOTS}/road-gun-panel.png@1170 --click 310,485@1180 --click 375,535@1260 --click 750,550@1340 --capture ${HM_SHOP_SHOTS}/road-skin-own.png@1410 --click 650,270@1420 --capture ${HM_SHOP_SHOTS}/road-skin-page.png@1490 --click 70,50@1500 --click 895,520@1600 --click 170,170@1720 --capture ${HM_SHOP_SHOTS}/road-part-panel.png@1790 --click 540,590@1800 --click 520,490@1880 --click 80,60@2080 --click 70,50@2180 --screenshot ${HM_SHOP_SHOTS}/part-upgrade-back.png --content ${HM_NO_STORY_CONTENT}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_screenshot_part_upgrade_button PROPERTIES RUN_SERIAL TRUE
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" FIXTURES_SETUP hm_part_upgrade_screenshot
      FAIL_REGULAR_EXPRESSION "\\[error\\]")
    # Back on the world map after the two BACKs.
    add_test(NAME integration_screenshot_part_upgrade_button_check
      COMMAND screenshot_check --worldmap ${HM_SHOP_SHOTS}/part-upgrade-back.png)
    set_tests_properties(integration_screenshot_part_upgrade_button_check PROPERTIES
      FIXTURES_REQUIRED hm_part_upgrade_screenshot)
    # Along that road: the shop on the owned gun's panel, the carousel on the gun's own look, its next
    # page on the skin to get, and the part panel on the muzzle before its upgrade.
    add_test(NAME integration_screenshot_part_upgrade_road_panel_check
      COMMAND screenshot_check --weapon-shop ${HM_SHOP_SHOTS}/road-gun-panel.png)
    add_test(NAME integration_screenshot_part_upgrade_road_skins_check
      COMMAND screenshot_check --skins ${HM_SHOP_SHOTS}/road-skin-own.png)
    add_test(NAME integration_screenshot_part_upgrade_road_skin_page_check
      COMMAND screenshot_check --skin-page ${HM_SHOP_SHOTS}/road-skin-page.png)
    add_test(NAME integration_screenshot_part_upgrade_road_part_panel_check
      COMMAND screenshot_check --part-panel ${HM_SHOP_SHOTS}/road-part-panel.png)
    set_tests_properties(integration_screenshot_part_upgrade_road_panel_check
      integration_screenshot_part_upgrade_road_skins_check integration_screenshot_part_upgrade_road_skin_page_check
      integration_screenshot_part_upgrade_road_part_panel_check PROPERTIES FIXTURES_REQUIRED hm_part_upgrade_screenshot)

    # Past main mission 11 (world ops open): GUNS, the pocket-of-gold offer's CLOSE, the SHOTGUN tab,
    # the world-ops gun and its WORLD OPS; the region map opens and, with no season, its door says so.
    add_test(NAME integration_screenshot_world_ops_gun
      COMMAND ${CMAKE_COMMAND} -DAPP=${HM_SHOP_XVFB} -DDATA=${HM_SHOP_SHOTS}/world-ops-data -DEXPECT_CODE=0
              "-DEXPECT_LOG=shop: world ops door on gun 29;region map: region 1 ;region map: the world-ops door, its season not running"
              "-DARGS=-a -s '-screen 0 1280x720x24' $<TARGET_FILE:hollowmark> --main-won 12 --frames 1600 --fixed-dt 0.0166667 --seed 7 --click 640,560@480 --click 640,580@1000 --click 770,105@1080 --click 750,450@1180 --click 860,47@1260 --click 995,615@1340 --capture ${HM_SHOP_SHOTS}/world-ops-gun-panel.png@1410 --click 1085,520@1420 --screenshot ${HM_SHOP_SHOTS}/world-ops-gun.png --content ${HM_NO_STORY_CONTENT}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_screenshot_world_ops_gun PROPERTIES RUN_SERIAL TRUE
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" FAIL_REGULAR_EXPRESSION "\\[error\\]"
      FIXTURES_SETUP hm_world_ops_gun_screenshot)
    add_test(NAME integration_screenshot_world_ops_gun_check
      COMMAND screenshot_check --world-ops-gun ${HM_SHOP_SHOTS}/world-ops-gun-panel.png)
    set_tests_properties(integration_screenshot_world_ops_gun_check PROPERTIES
      FIXTURES_REQUIRED hm_world_ops_gun_screenshot)
  endif()
endif()

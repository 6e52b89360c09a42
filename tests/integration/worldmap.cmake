# The world map: a headless boot shows it once the map scene has loaded, and the bot plays from it
# (while the region map is not in the build it takes the first mission's briefing instead); in a
# window under Xvfb, its capture after Play on the title.
add_test(NAME integration_worldmap_headless
  COMMAND hollowmark --headless --autoplay=1 --frames 900 --fixed-dt 0.0166667 --seed 7
          --data ${CMAKE_BINARY_DIR}/test-tmp/worldmap/headless-data)
set_tests_properties(integration_worldmap_headless PROPERTIES
  PASS_REGULAR_EXPRESSION "world map: first display of the run.*autoplay: (map quick play|tutorial step BtnMap tapped).*region map: region 1 \"ASHFORD\" shown"
  FAIL_REGULAR_EXPRESSION "\\[error\\]")

find_program(HM_WORLDMAP_XVFB xvfb-run)
if(HM_WORLDMAP_XVFB)
  set(HM_WORLDMAP_SHOTS ${CMAKE_BINARY_DIR}/test-tmp/worldmap)
  # Past the first story, whose overlay would dim the map the check reads; the login calendar's
  # CLAIM takes the day's gift off the map first.
  add_test(NAME integration_screenshot_worldmap
    COMMAND ${HM_WORLDMAP_XVFB} -a -s "-screen 0 1280x720x24"
            $<TARGET_FILE:hollowmark> --frames 1300 --click 640,560@480 --click 640,580@1000
            --screenshot ${HM_WORLDMAP_SHOTS}/worldmap.png
            --data ${HM_WORLDMAP_SHOTS}/window-data --content ${HM_NO_STORY_CONTENT})
  set_tests_properties(integration_screenshot_worldmap PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
    FIXTURES_SETUP hm_worldmap_screenshot
    PASS_REGULAR_EXPRESSION "world map: first display of the run"
    FAIL_REGULAR_EXPRESSION "\\[error\\]")
  # A player in a window: the title's Play, the world map's Play, then the region map's PLAY on main
  # mission 1 spends its energy and loads the battle; once OK on the zombie showcase lets the battle's
  # time run, a second later the map's picture gives its memory back.
  add_test(NAME integration_window_map_to_battle
    COMMAND ${HM_WORLDMAP_XVFB} -a -s "-screen 0 1280x720x24"
            $<TARGET_FILE:hollowmark> --frames 2400 --click 640,560@480 --click 1110,630@900
            --click 1120,560@1300 --click 1140,660@1700 --click 1140,590@2050 --data ${HM_WORLDMAP_SHOTS}/battle-data)
  set_tests_properties(integration_window_map_to_battle PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
    PASS_REGULAR_EXPRESSION "region map: region 1 .* shown.*4 energy spent for mission 1.*hud: started.*world map: 1 map textures unloaded in battle \\(2048 KB\\)"
    FAIL_REGULAR_EXPRESSION "\\[error\\]")
  # The first battle's aim step in a window: OK on the zombie showcase still takes its tap (the step
  # waits for the battle's load to end), then the step's darkening shows until the player drags on
  # the aiming half.
  add_test(NAME integration_window_first_battle_aim_step
    COMMAND ${HM_WORLDMAP_XVFB} -a -s "-screen 0 1280x720x24"
            $<TARGET_FILE:hollowmark> --frames 2260 --fixed-dt 0.0166667 --seed 7 --click 640,560@480
            --click 1110,630@900 --click 1120,560@1300 --click 1140,660@1700 --click 1140,590@2050
            --drag 300,400-520,380@2200 --data ${HM_WORLDMAP_SHOTS}/aim-step-data)
  set_tests_properties(integration_window_first_battle_aim_step PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
    PASS_REGULAR_EXPRESSION "hud: started.*tutorial: aim step ACTION_DRAG_TO_AIM shown.*tutorial: aim step ACTION_DRAG_TO_AIM ended by a drag"
    FAIL_REGULAR_EXPRESSION "\\[error\\]|ended on its own")
  # The first battle won by a player's own inputs: the same road to the battle, the aim step's drag
  # turned onto where the first zombie comes in, then for each zombie of the three waves drags on
  # the aiming half onto its head and taps on FIRE (a tap on R reloads when the clip runs low); the
  # zombies fall to aimed shots only (no bot plays), the battle is won, three taps on the guide's
  # talk over it and the result comes up (the capture shows it with its rows).
  # A won battle leaves the profile past it: every run starts from a new one.
  add_test(NAME integration_window_first_battle_by_hand_new_profile
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${HM_WORLDMAP_SHOTS}/by-hand-data)
  set_tests_properties(integration_window_first_battle_by_hand_new_profile PROPERTIES FIXTURES_SETUP hm_by_hand_profile)
  add_test(NAME integration_window_first_battle_by_hand
    COMMAND ${HM_WORLDMAP_XVFB} -a -s "-screen 0 1280x720x24"
            $<TARGET_FILE:hollowmark> --frames 8000 --fixed-dt 0.0166667 --seed 7 --click 640,560@480
            --click 1110,630@900 --click 1120,560@1300 --click 1140,660@1700 --click 1140,590@2050
            --drag 500,380-383,376@2200
            --drag 318.8,358.9-321.2,361.1@2600 --click 1150,550@2616 --click 1150,550@2650 --click 1150,550@2684
            --click 1150,550@2718 --drag 295.4,361.8-344.6,358.2@2740 --click 1150,550@2756 --click 1150,550@2790
            --click 1150,550@2824 --click 1150,550@2858 --drag 320.0,358.9-320.0,361.1@2880 --click 1150,550@2896
            --click 1150,550@2930 --click 1150,550@2964 --click 1150,550@2998 --click 990,430@3020
            --drag 375.4,360.4-264.6,359.6@3160 --click 1150,550@3316 --click 1150,550@3350 --click 1150,550@3384
            --click 1150,550@3418 --drag 241.9,360.1-398.1,359.9@4020 --click 1150,550@4036 --click 1150,550@4070
            --drag 260.5,359.5-379.5,360.5@4090 --click 1150,550@4106 --click 1150,550@4140
            --drag 384.8,360.4-255.2,359.6@4160 --click 1150,550@4176 --click 1150,550@4210
            --drag 249.3,360.0-390.7,360.0@4230 --click 1150,550@4260 --click 1150,550@4294
            --drag 393.6,359.6-246.4,360.4@4310 --click 1150,550@4340 --click 1150,550@4374 --click 990,430@4390
            --drag 207.4,361.2-432.6,358.8@4530 --click 1150,550@4560 --drag 419.1,358.2-220.9,361.8@4580
            --click 1150,550@4610 --click 1150,550@4644 --drag 255.0,362.2-385.0,357.8@4660 --click 1150,550@4690
            --click 1150,550@4724 --drag 382.3,361.9-257.7,358.1@4740 --click 1150,550@4770 --click 1150,550@4804
            --drag 245.3,359.5-394.7,360.5@4820 --click 1150,550@4850 --click 1150,550@4884
            --drag 479.4,360.0-160.6,360.0@4900 --click 1150,550@4930 --click 1150,550@4964
            --drag 218.8,360.0-421.2,360.0@4980 --click 1150,550@5010 --drag 423.2,358.9-216.8,361.1@5030
            --click 1150,550@5060 --click 1150,550@5094 --click 990,430@5110 --drag 276.9,365.5-363.1,354.5@5250
            --click 1150,550@5280 --click 1150,550@5314 --drag 318.7,361.6-321.3,358.4@5330 --click 1150,550@5346
            --click 1150,550@5380 --drag 234.9,340.3-405.1,379.7@6000 --click 1150,550@6030 --click 1150,550@6064
            --drag 321.7,361.5-318.3,358.5@6090 --click 1150,550@6106 --click 1150,550@6140
            --drag 316.3,356.5-323.7,363.5@6190 --click 1150,550@6206 --click 1150,550@6240
            --drag 321.0,364.5-319.0,355.5@6260 --click 1150,550@6276 --drag 342.9,365.1-297.1,354.9@6310
            --click 1150,550@6340 --click 1150,550@6374 --drag 321.2,361.6-318.8,358.4@6400 --click 1150,550@6416
            --click 1150,550@6450 --click 990,430@6470 --drag 260.7,341.2-379.3,378.8@6610 --click 1150,550@6640
            --click 1150,550@6674 --drag 323.6,356.3-316.4,363.7@6690 --click 1150,550@6706
            --drag 371.5,385.4-268.5,334.6@6730 --click 1150,550@6760 --click 1150,550@6794
            --drag 321.0,361.6-319.0,358.4@6820 --click 1150,550@6836 --click 1150,550@6870
            --drag 320.4,357.3-319.6,362.7@6890 --click 1150,550@6906
            --click 730,610@7500 --click 730,610@7560 --click 730,610@7620
            --screenshot ${HM_WORLDMAP_SHOTS}/first-battle-by-hand-result.png
            --data ${HM_WORLDMAP_SHOTS}/by-hand-data)
  set_tests_properties(integration_window_first_battle_by_hand PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" FIXTURES_REQUIRED hm_by_hand_profile
    PASS_REGULAR_EXPRESSION "aim step ACTION_DRAG_TO_AIM ended by a drag.*battle: wave 1 of 3 spawns 3 zombies.*battle: wave 2 of 3 spawns.*battle: wave 3 of 3 spawns.*result: \"MISSION COMPLETE\", Mission 1"
    FAIL_REGULAR_EXPRESSION "\\[error\\]|ended on its own|autoplay: ")
  # A player past the first story (which guides through the play button), in a window by the
  # world map's own mission: the title's Play, the login calendar's CLAIM, battle 1's point, the
  # briefing's Start, the loadout's Play and the warning's enter-anyway load the battle; OK on the
  # zombie showcase and the capture shows the battle's HUD.
  add_test(NAME integration_window_map_point_to_battle
    COMMAND ${HM_WORLDMAP_XVFB} -a -s "-screen 0 1280x720x24"
            $<TARGET_FILE:hollowmark> --frames 3100 --click 640,560@480 --click 640,580@1000 --click 200,420@1300
            --click 940,615@1600 --click 1020,630@1900 --click 520,460@2200 --click 1140,590@2600 --screenshot ${HM_WORLDMAP_SHOTS}/map-point-battle.png
            --data ${HM_WORLDMAP_SHOTS}/map-point-data --content ${HM_NO_STORY_CONTENT})
  set_tests_properties(integration_window_map_point_to_battle PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
    FIXTURES_SETUP hm_map_point_screenshot
    PASS_REGULAR_EXPRESSION "world map: first display of the run.*hud: started for mission kind 0"
    FAIL_REGULAR_EXPRESSION "\\[error\\]|region map: region")
  add_test(NAME map_point_battle_screenshot_check COMMAND screenshot_check --hud ${HM_WORLDMAP_SHOTS}/map-point-battle.png)
  set_tests_properties(map_point_battle_screenshot_check PROPERTIES FIXTURES_REQUIRED hm_map_point_screenshot)
  add_test(NAME worldmap_screenshot_check COMMAND screenshot_check --worldmap ${HM_WORLDMAP_SHOTS}/worldmap.png)
  set_tests_properties(worldmap_screenshot_check PROPERTIES FIXTURES_REQUIRED hm_worldmap_screenshot)
endif()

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
  # The first battle by a player's own inputs: the same road to the battle, the aim step's drag
  # turned onto where the first zombie comes in, then for each zombie of the first wave a drag on
  # the aiming half onto its head and taps on FIRE (a tap on R reloads between); the wave's
  # zombies fall to aimed shots only (no bot plays) and the second wave comes on.
  add_test(NAME integration_window_first_battle_by_hand
    COMMAND ${HM_WORLDMAP_XVFB} -a -s "-screen 0 1280x720x24"
            $<TARGET_FILE:hollowmark> --frames 4100 --fixed-dt 0.0166667 --seed 7 --click 640,560@480
            --click 1110,630@900 --click 1120,560@1300 --click 1140,660@1700 --click 1140,590@2050
            --drag 500,380-383,376@2200
            --drag 318.8,358.9-321.2,361.1@2600 --click 1150,550@2616 --click 1150,550@2650 --click 1150,550@2684
            --click 1150,550@2718 --drag 295.4,361.8-344.6,358.2@2740 --click 1150,550@2756 --click 1150,550@2790
            --click 1150,550@2824 --click 1150,550@2858 --drag 320.0,358.9-320.0,361.1@2880 --click 1150,550@2896
            --click 1150,550@2930 --click 1150,550@2964 --click 1150,550@2998 --click 990,430@3020
            --drag 375.4,360.4-264.6,359.6@3160 --click 1150,550@3316 --click 1150,550@3350 --click 1150,550@3384
            --click 1150,550@3418
            --data ${HM_WORLDMAP_SHOTS}/by-hand-data)
  set_tests_properties(integration_window_first_battle_by_hand PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
    PASS_REGULAR_EXPRESSION "aim step ACTION_DRAG_TO_AIM ended by a drag.*battle: wave 1 of 3 spawns 3 zombies.*battle: kind 1 \\(Shambler\\) killed.*battle: wave 2 of 3 spawns"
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

# The demo scene drawn under Xvfb: a run of the app that clicks the demo's button and captures the
# last frame, then a checker that reads the PNG. A headless run of the same scene must start
# neither video nor audio.
add_executable(screenshot_check ${CMAKE_CURRENT_SOURCE_DIR}/integration/ScreenshotCheck.cpp)
hm_warnings(screenshot_check)
target_link_libraries(screenshot_check PRIVATE PkgConfig::STB)

set(HM_SHOT_DIR ${CMAKE_BINARY_DIR}/test-tmp/screenshot)
find_program(HM_XVFB_RUN xvfb-run)
if(HM_XVFB_RUN)
  # A test binary's window cases under Xvfb: a case skipped for want of a display fails the run.
  function(hm_window_cases name exe filter)
    add_test(NAME ${name}
      COMMAND ${HM_XVFB_RUN} -a -s "-screen 0 1280x720x24" $<TARGET_FILE:${exe}> --gtest_filter=${filter})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
      FAIL_REGULAR_EXPRESSION "SKIPPED|FAILED")
  endfunction()

  # The click is at window pixels from the top-left: the button's centre on a 1280 x 720 window.
  add_test(NAME integration_screenshot_render
    COMMAND ${HM_XVFB_RUN} -a -s "-screen 0 1280x720x24"
            $<TARGET_FILE:hollowmark> --demo --frames 40 --click 640,610@10 --screenshot ${HM_SHOT_DIR}/demo.png
            --data ${HM_SHOT_DIR}/data)
  # The display and GL driver libraries keep a few allocations to the end: not ours to free.
  set_tests_properties(integration_screenshot_render PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
    FIXTURES_SETUP hm_demo_screenshot
    PASS_REGULAR_EXPRESSION "demo: clicks 1, label 'Clicked 1', video started yes"
    FAIL_REGULAR_EXPRESSION "\\[error\\]")
  add_test(NAME integration_screenshot_check COMMAND screenshot_check ${HM_SHOT_DIR}/demo.png)
  set_tests_properties(integration_screenshot_check PROPERTIES FIXTURES_REQUIRED hm_demo_screenshot)

  # The game in a window: the logos give way to the title menu, and clicking Play (the button's
  # centre, 200 layout lines below the middle) loads the world map. The window's frames are paced in
  # real time (60 a second at most), which the logo sequence runs on, so these frame numbers lie
  # well after the title shows.
  add_test(NAME integration_screenshot_title
    COMMAND ${HM_XVFB_RUN} -a -s "-screen 0 1280x720x24"
            $<TARGET_FILE:hollowmark> --frames 480 --screenshot ${HM_SHOT_DIR}/title.png
            --data ${HM_SHOT_DIR}/title-data)
  set_tests_properties(integration_screenshot_title PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
    FIXTURES_SETUP hm_title_screenshot
    PASS_REGULAR_EXPRESSION "logos done: title menu shown"
    FAIL_REGULAR_EXPRESSION "\\[error\\];world map entered")
  add_test(NAME integration_screenshot_title_check COMMAND screenshot_check --title ${HM_SHOT_DIR}/title.png)
  set_tests_properties(integration_screenshot_title_check PROPERTIES FIXTURES_REQUIRED hm_title_screenshot)
  add_test(NAME integration_window_play_to_map
    COMMAND ${HM_XVFB_RUN} -a -s "-screen 0 1280x720x24"
            $<TARGET_FILE:hollowmark> --frames 900 --click 640,560@480 --data ${HM_SHOT_DIR}/map-data)
  set_tests_properties(integration_window_play_to_map PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
    PASS_REGULAR_EXPRESSION "world map entered"
    FAIL_REGULAR_EXPRESSION "\\[error\\]")
  # The renderer's own window cases (skipped without a display): real GL drawing and image effects.
  hm_window_cases(integration_window_render_cases test_engine_render *Window*)
  # The options screen and the new-feature popup drawn from their templates (captures in test-tmp/screens).
  hm_window_cases(integration_window_screens test_game_shell ScreensWindow*)
  # The mission briefing and the loadout drawn from their templates (captures in test-tmp/screens).
  hm_window_cases(integration_window_entry test_game_map EntryScreensTest.*Window*)
  # The region map drawn from its template, open and locked (captures in test-tmp/screens).
  hm_window_cases(integration_window_region test_game_map RegionMapWindow*)
  # The result screen of a won battle drawn from its template (capture in test-tmp/screens).
  hm_window_cases(integration_window_result test_game_result ResultWindow*)
  # A flame and a blood hit from their templates before the ward's wall (capture in test-tmp/screens).
  hm_window_cases(integration_window_effects test_game_hud EffectLookWindow*)
  # Developer builds: straight into the first battle in a window, up to its first wave.
  if(HM_DEV_TOOLS)
    add_test(NAME integration_window_battle
      COMMAND ${HM_XVFB_RUN} -a -s "-screen 0 1280x720x24"
              $<TARGET_FILE:hollowmark> --battle 1 --frames 1000 --fixed-dt 0.05
              --screenshot ${HM_SHOT_DIR}/battle.png --data ${HM_SHOT_DIR}/battle-data)
    set_tests_properties(integration_window_battle PROPERTIES
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
      PASS_REGULAR_EXPRESSION "battle: wave 1 of 3 spawns 3 zombies"
      FAIL_REGULAR_EXPRESSION "\\[error\\]")
    # The HUD in that battle: a click on the fire button (its centre, 130 and 170 layout lines from
    # the bottom-right corner) after the gun is up fires one round.
    add_test(NAME integration_screenshot_hud
      COMMAND ${HM_XVFB_RUN} -a -s "-screen 0 1280x720x24"
              $<TARGET_FILE:hollowmark> --battle 1 --frames 1350 --fixed-dt 0.05 --seed 7 --click 1150,550@1300
              --screenshot ${HM_SHOT_DIR}/hud.png --data ${HM_SHOT_DIR}/hud-data)
    # Alone: under a full machine the battle's loading can run past the click.
    set_tests_properties(integration_screenshot_hud PROPERTIES
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
      RUN_SERIAL TRUE
      FIXTURES_SETUP hm_hud_screenshot
      PASS_REGULAR_EXPRESSION "hud: hp [0-9]+/[0-9]+, ammo 11/12"
      FAIL_REGULAR_EXPRESSION "\\[error\\]")
    add_test(NAME hud_screenshot_check COMMAND screenshot_check --hud ${HM_SHOT_DIR}/hud.png)
    set_tests_properties(hud_screenshot_check PROPERTIES FIXTURES_REQUIRED hm_hud_screenshot)
    # A campaign battle in the Prison, the second battle scene: its ceiling over the ward and the HUD.
    add_test(NAME integration_screenshot_prison
      COMMAND ${HM_XVFB_RUN} -a -s "-screen 0 1280x720x24"
              $<TARGET_FILE:hollowmark> --battle 4 --battle-kind region --frames 700 --fixed-dt 0.05 --seed 7
              --screenshot ${HM_SHOT_DIR}/prison.png --data ${HM_SHOT_DIR}/prison-data)
    set_tests_properties(integration_screenshot_prison PROPERTIES
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
      FIXTURES_SETUP hm_prison_screenshot
      PASS_REGULAR_EXPRESSION "battle: wave 1 of 3 spawns 3 zombies"
      FAIL_REGULAR_EXPRESSION "\\[error\\]")
    add_test(NAME prison_screenshot_check COMMAND screenshot_check --prison ${HM_SHOT_DIR}/prison.png)
    set_tests_properties(prison_screenshot_check PROPERTIES FIXTURES_REQUIRED hm_prison_screenshot)
    # The loot-box shop over the chest strip, on its own scene.
    add_test(NAME integration_screenshot_shop
      COMMAND ${HM_XVFB_RUN} -a -s "-screen 0 1280x720x24"
              $<TARGET_FILE:hollowmark> --scene ChestYard --frames 40 --fixed-dt 0.05
              --screenshot ${HM_SHOT_DIR}/shop.png --data ${HM_SHOT_DIR}/shop-data)
    set_tests_properties(integration_screenshot_shop PROPERTIES
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
      FIXTURES_SETUP hm_shop_screenshot
      PASS_REGULAR_EXPRESSION "chest yard: shop open with 4 cards"
      FAIL_REGULAR_EXPRESSION "\\[error\\]")
    add_test(NAME shop_screenshot_check COMMAND screenshot_check --shop ${HM_SHOT_DIR}/shop.png)
    set_tests_properties(shop_screenshot_check PROPERTIES FIXTURES_REQUIRED hm_shop_screenshot)
  endif()
else()
  message(STATUS "xvfb-run not found: the screenshot test is not registered (scripts/install-deps installs it)")
endif()

add_test(NAME integration_headless_no_platform
  COMMAND hollowmark --demo --headless --frames 30 --data ${HM_SHOT_DIR}/headless-data)
set_tests_properties(integration_headless_no_platform PROPERTIES
  PASS_REGULAR_EXPRESSION "demo: clicks 0, label 'Click me', video started no, audio started no"
  FAIL_REGULAR_EXPRESSION "\\[error\\]")

# The PvP battle against ten bots through the developer quick battle: the Harbour's covers, the
# generated bots, the match on the game clock to its time limit and the result screen's pay, twice
# with one seed.
if(HM_DEV_TOOLS)
  add_test(NAME integration_pvp_match
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/pvp/match-data
            "-DARGS=--headless --battle 1 --battle-kind pvp --frames 3600 --fixed-dt 0.05 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/pvp/RunMatchTwice.cmake)
endif()
# The same quick match played by the match check: the player's grenade hurts a bot, leaning out it
# becomes a bot's target, it dies once, pays 10 gold to respawn and the result pays what it shows.
# The player's runs between covers start no zombie wave.
if(HM_DEV_TOOLS)
  add_test(NAME integration_pvp_match_check
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/pvp/check-data
            -DEXPECT_CODE=0 "-DEXPECT_TEXT=pvp match check: passed"
            "-DREJECT_TEXT=pvp match check: failed;battle: wave;battle: Alert"
            "-DARGS=--headless --battle 1 --battle-kind pvp --pvp-match-check --frames 3600 --fixed-dt 0.05 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)

  # That match in a window under Xvfb: the kill feed over the HUD while the player stands, the
  # respawn screen's board with the killer and the player lit, and the result once its count-ups end.
  find_program(HM_PVP_XVFB xvfb-run)
  if(HM_PVP_XVFB)
    # The captures go in the run's own data folder, which each run starts afresh.
    set(HM_PVP_WINDOW_DATA ${CMAKE_BINARY_DIR}/test-tmp/pvp/window-data)
    set(HM_PVP_SHOTS ${HM_PVP_WINDOW_DATA}/shots)
    add_test(NAME integration_screenshot_pvp_match
      COMMAND ${CMAKE_COMMAND} -DAPP=${HM_PVP_XVFB} -DDATA=${HM_PVP_WINDOW_DATA} -DEXPECT_CODE=0 -DTIMEOUT=600
              "-DEXPECT_TEXT=pvp match check: passed" "-DREJECT_TEXT=pvp match check: failed"
              "-DEXPECT_FILES=${HM_PVP_SHOTS}/pvp-kill-feed.png;${HM_PVP_SHOTS}/pvp-respawn.png;${HM_PVP_SHOTS}/pvp-result.png"
              "-DARGS=-a -s '-screen 0 1280x720x24' $<TARGET_FILE:hollowmark> --battle 1 --battle-kind pvp --pvp-match-check --pvp-match-shots ${HM_PVP_SHOTS} --frames 3600 --fixed-dt 0.05 --seed 7"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_screenshot_pvp_match PROPERTIES RUN_SERIAL TRUE
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" FIXTURES_SETUP hm_pvp_match_screenshots
      FAIL_REGULAR_EXPRESSION "\\[error\\]")
    foreach(shot feed:kill-feed respawn:respawn result:result)
      string(REPLACE ":" ";" shot ${shot})
      list(GET shot 0 mode)
      list(GET shot 1 file)
      add_test(NAME integration_screenshot_pvp_${mode}_check
        COMMAND screenshot_check --pvp-${mode} ${HM_PVP_SHOTS}/pvp-${file}.png)
      set_tests_properties(integration_screenshot_pvp_${mode}_check PROPERTIES FIXTURES_REQUIRED hm_pvp_match_screenshots)
    endforeach()
  endif()
endif()
# A PvP match as a player starts it: from the boot on a profile with PvP open, the world map's PVP
# button, the bot fighting to the end of the match's two minutes (the repeatable run's clock moves
# with the frames), the PvP result closed and the world map back.
if(HM_DEV_TOOLS)
  add_test(NAME integration_pvp_from_map
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/pvp/map-data
            -DEXPECT_CODE=0 "-DEXPECT_TEXT=pvp map check: passed" "-DREJECT_TEXT=pvp map check: failed"
            "-DEXPECT_LOG=region: PvP mission 2001 of region 2 starts;pvp: the match is over after 120 s;pvp result: place;autoplay: PvP result closed;autoplay: battles 1 won 1"
            "-DARGS=--headless --autoplay=0 --main-won 30 --pvp-map-check --fixed-dt 0.05 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  set_tests_properties(integration_pvp_from_map PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")
endif()

# The lobbies in whole runs: headless, the lobby check delivers a PvP and a world-ops season, steps
# the world-ops difficulties and claims the PvP ladder's first tier while the bot plays on; in a
# window under Xvfb, a capture of the PvP lobby on its tier tab.
if(HM_DEV_TOOLS)
  add_test(NAME integration_pvp_lobby_headless
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/pvplobby/headless-data
            -DEXPECT_CODE=0 -DEXPECT_TEXT=autoplay:\ battles\ 1\ won\ 1
            "-DEXPECT_LOG=pvp lobby check: passed" "-DREJECT_TEXT=pvp lobby check: failed"
            "-DARGS=--headless --autoplay=1 --pvp-lobby-check --fixed-dt 0.0166667 --seed 7 --content ${HM_NO_STORY_CONTENT}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  # The world-ops lobby's offers open the one-time offer popup, so its neighbours are installed.
  set_tests_properties(integration_pvp_lobby_headless PROPERTIES
    FAIL_REGULAR_EXPRESSION "\\[error\\]|seam at its default: LobbyNeighbours")

  find_program(HM_LOBBY_XVFB xvfb-run)
  if(HM_LOBBY_XVFB)
    set(HM_LOBBY_SHOTS ${CMAKE_BINARY_DIR}/test-tmp/pvplobby)
    add_test(NAME integration_screenshot_pvp_lobby
      COMMAND ${CMAKE_COMMAND} -DAPP=${HM_LOBBY_XVFB} -DDATA=${HM_LOBBY_SHOTS}/window-data -DEXPECT_CODE=0
              "-DEXPECT_LOG=pvp lobby check: passed" "-DREJECT_TEXT=pvp lobby check: failed"
              "-DARGS=-a -s '-screen 0 1280x720x24' $<TARGET_FILE:hollowmark> --frames 1700 --fixed-dt 0.0166667 --seed 7 --click 640,560@480 --click 640,580@1000 --pvp-lobby-check --screenshot ${HM_LOBBY_SHOTS}/pvp-lobby.png --content ${HM_NO_STORY_CONTENT}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_screenshot_pvp_lobby PROPERTIES RUN_SERIAL TRUE
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" FIXTURES_SETUP hm_pvp_lobby_screenshot
      FAIL_REGULAR_EXPRESSION "\\[error\\]")
    add_test(NAME integration_screenshot_pvp_lobby_check
      COMMAND screenshot_check --pvplobby ${HM_LOBBY_SHOTS}/pvp-lobby.png)
    set_tests_properties(integration_screenshot_pvp_lobby_check PROPERTIES FIXTURES_REQUIRED hm_pvp_lobby_screenshot)
  endif()
endif()

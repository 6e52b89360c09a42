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
if(HM_DEV_TOOLS)
  add_test(NAME integration_pvp_match_check
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/pvp/check-data
            -DEXPECT_CODE=0 "-DEXPECT_TEXT=pvp match check: passed" "-DREJECT_TEXT=pvp match check: failed"
            "-DARGS=--headless --battle 1 --battle-kind pvp --pvp-match-check --frames 3600 --fixed-dt 0.05 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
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

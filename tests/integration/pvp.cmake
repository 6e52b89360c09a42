# The PvP battle against ten bots through the developer quick battle: the Harbour's covers, the
# generated bots, the match on the game clock to its time limit and the result screen's pay, twice
# with one seed.
if(HM_DEV_TOOLS)
  add_test(NAME integration_pvp_match
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/pvp/match-data
            "-DARGS=--headless --battle 1 --battle-kind pvp --frames 3600 --fixed-dt 0.05 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/pvp/RunMatchTwice.cmake)
endif()

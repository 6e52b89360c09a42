# The mods in a whole run, headless: the mod check opens a loot box, opens the mod inventory from the
# world-ops lobby's mods button and equips one of the box's mods from its cell, saves and loads the
# profile (the slots and the inventory come back as they were) and reads the equipped
# mod through the battle's services in a world-ops battle and in another, while the bot plays on.
if(HM_DEV_TOOLS)
  add_test(NAME integration_mods_headless
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/mods/headless-data
            -DEXPECT_CODE=0 -DEXPECT_TEXT=autoplay:\ battles\ 1\ won\ 1
            "-DEXPECT_LOG=equipped from the mod inventory, saved and loaded: 2:0:;mod check: passed (a world-ops battle reads" "-DREJECT_TEXT=mod check: failed"
            "-DARGS=--headless --autoplay=1 --mod-check --fixed-dt 0.0166667 --seed 7 --content ${HM_NO_STORY_CONTENT}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  set_tests_properties(integration_mods_headless PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")
endif()

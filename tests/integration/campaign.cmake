# The campaign's own region battles through the developer quick battle (each in its region, with
# its mission's waves and its scene): one battle with each boss and one with each special kind. The
# log must show the kind come in and fall, and the bot must win the battle.
if(HM_DEV_TOOLS)
  set(HM_CAMPAIGN_DIR ${CMAKE_BINARY_DIR}/test-tmp/campaign)
  # `kinds`: "id (name)" of every kind the battle must bring in and see killed.
  function(hm_add_campaign_battle name battle kinds)
    set(lines "quick battle: region")
    foreach(kind IN LISTS kinds)
      list(APPEND lines "battle: kind ${kind} comes in" "battle: kind ${kind} killed")
    endforeach()
    add_test(NAME integration_campaign_${name}
      COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_CAMPAIGN_DIR}/${name}-data -DEXPECT_CODE=0
              "-DEXPECT_TEXT=autoplay: battles 1 won 1 lost 0" -DEXPECT_SAVED=1 "-DEXPECT_LOG=${lines}"
              "-DARGS=--headless --autoplay=1 --battle ${battle} --battle-kind region --fixed-dt 0.0166667 --seed 7"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_campaign_${name} PROPERTIES LABELS campaign)
  endfunction()
  # Region 1: the ceiling crawlers under the Prison's ceiling, then the chapter bosses.
  hm_add_campaign_battle(crawler 4 "6 (Rafter Creeper)")
  hm_add_campaign_battle(rocky 10 "9 (Quarry Brute, boss)")
  hm_add_campaign_battle(butcher 20 "14 (Wrench Shambler);17 (Patrol Shambler);21 (Cleaver Brute, boss)")
  # Region 2.
  hm_add_campaign_battle(sailor 58 "27 (Deck Sailor)")
endif()

# The campaign's own region battles through the developer quick battle (each in its region, with
# its mission's waves and its scene): one battle with each boss and one with each special kind. The
# log must show the kind come in and fall, and the bot must win the battle.
if(HM_DEV_TOOLS)
  set(HM_CAMPAIGN_DIR ${CMAKE_BINARY_DIR}/test-tmp/campaign)
  # `kinds`: "id (name)" of every kind the battle must bring in and see killed; any further
  # arguments are more lines the log must show (the walkers' entrances and the props they break).
  function(hm_add_campaign_battle name battle kinds)
    set(lines "quick battle: region")
    foreach(kind IN LISTS kinds)
      list(APPEND lines "battle: kind ${kind} comes in" "battle: kind ${kind} killed")
    endforeach()
    list(APPEND lines ${ARGN})
    add_test(NAME integration_campaign_${name}
      COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_CAMPAIGN_DIR}/${name}-data -DEXPECT_CODE=0
              "-DEXPECT_TEXT=autoplay: battles 1 won 1 lost 0" -DEXPECT_SAVED=1 "-DEXPECT_LOG=${lines}"
              "-DARGS=--headless --autoplay=1 --battle ${battle} --battle-kind region --fixed-dt 0.0166667 --seed 7"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_campaign_${name} PROPERTIES LABELS campaign)
  endfunction()
  # Region 1: a kind a battle (the hat and shield walkers are the walker's kind with rows of their
  # own; the ceiling crawlers cross the Prison's ceiling), and the chapter bosses.
  hm_add_campaign_battle(hat 3 "1 (Hardhat Shambler)" "battle: a zombie makes entrance 6" "scene: a window breaks")
  hm_add_campaign_battle(crawler 4 "6 (Rafter Creeper)" "battle: a zombie makes entrance 1" "scene: the elevator opens"
                         "scene: the elevator closes")
  hm_add_campaign_battle(boomer 5 "18 (Bloater)" "battle: a zombie makes entrance 10" "scene: a tube breaks")
  hm_add_campaign_battle(shield 7 "1 (Door Bearer)" "battle: a zombie makes entrance 2")
  hm_add_campaign_battle(toad 8 "20 (Bog Hopper)" "battle: a zombie makes entrance 4")
  hm_add_campaign_battle(rocky 10 "13 (Cinder Hound);9 (Quarry Brute, boss)")
  hm_add_campaign_battle(bat 11 "15 (Dusk Wing)" "battle: a zombie makes entrance 8" "scene: a window breaks")
  hm_add_campaign_battle(machinist 12 "14 (Wrench Shambler)")
  hm_add_campaign_battle(scientist 14 "22 (Lab Ghoul)" "battle: a zombie makes entrance 7" "scene: a window breaks")
  hm_add_campaign_battle(policeman 15 "17 (Patrol Shambler)" "battle: a zombie makes entrance 11")
  hm_add_campaign_battle(venom 16 "16 (Spitter)")
  hm_add_campaign_battle(singer 17 "26 (Crooner)" "battle: a zombie makes entrance 12")
  hm_add_campaign_battle(butcher 20 "21 (Cleaver Brute, boss)")
  hm_add_campaign_battle(chief 30 "23 (Plume Chief, boss)")
  # Region 2: its chapters end with the other bosses (the troll's recall brings its servants back).
  hm_add_campaign_battle(queen 52 "24 (Storm Matron, boss)")
  hm_add_campaign_battle(troll 54 "19 (Bog Troll, boss)")
  hm_add_campaign_battle(snake 56 "25 (Coil Serpent, boss)")
  hm_add_campaign_battle(sailor 58 "27 (Deck Sailor)")
  # A protect battle nobody defends: the mission's zombies go for the victim, it dies, and the battle
  # ends lost into the failed result.
  add_test(NAME integration_campaign_protect_lost
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_CAMPAIGN_DIR}/protect-lost-data
            -DEXPECT_CODE=0 -DEXPECT_TEXT=
            "-DEXPECT_LOG=quick battle: region 1 mission 6;battle: lost, VictimDead;result: \"MISSION FAILED\", Mission 6"
            "-DARGS=--headless --battle 6 --battle-kind region --frames 6000 --fixed-dt 0.0166667 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  set_tests_properties(integration_campaign_protect_lost PROPERTIES LABELS campaign)
  # The open scenes' girders carry the crawlers too: a world-map battle in the Hospital.
  add_test(NAME integration_campaign_crawler_hospital
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_CAMPAIGN_DIR}/crawler-hospital-data
            -DEXPECT_CODE=0 "-DEXPECT_TEXT=autoplay: battles 1 won 1 lost 0" -DEXPECT_SAVED=1
            "-DEXPECT_LOG=battle: kind 6 (Rafter Creeper) comes in;battle: kind 6 (Rafter Creeper) killed"
            "-DREJECT_TEXT=the ceiling crawler stays out"
            "-DARGS=--headless --autoplay=1 --battle 4 --battle-kind normal --fixed-dt 0.0166667 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  set_tests_properties(integration_campaign_crawler_hospital PROPERTIES LABELS campaign)
  # The shock-wave gun the live event's third rank pays, in its bursting skin, through a region
  # battle: the skin's burst from the muzzle, the rings round the barrel and the bolt over it.
  add_test(NAME integration_campaign_sound_breaker
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_CAMPAIGN_DIR}/sound-breaker-data
            -DEXPECT_CODE=0 "-DEXPECT_TEXT=autoplay: battles 1 won 1 lost 0" -DEXPECT_SAVED=1
            "-DEXPECT_LOG=gun in hand: Sound Breaker in skin 2, slot 0;skin burst: EF_Bullet_SoundBreaker_Skin_2 bursts from the muzzle;sound rings: a ring builds in skin 2's colour;sound breaker bolt: arcs over BoltArc"
            "-DARGS=--headless --autoplay=1 --battle 3 --battle-kind region --gun 32:2 --fixed-dt 0.0166667 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  set_tests_properties(integration_campaign_sound_breaker PROPERTIES LABELS campaign)
endif()
# Region 2 through the game's own screens: a profile through region 1's main chain opens on region
# 2, whose first mission the bot starts from the region map; and a profile one mission short wins
# region 1's last mission (its boss seen coming in and falling), which opens region 2, and goes on
# into it.
if(HM_DEV_TOOLS)
  add_test(NAME integration_campaign_region2_entry
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_CAMPAIGN_DIR}/region2-entry-data -DEXPECT_CODE=0
            "-DEXPECT_TEXT=autoplay: battles 1 won 1 lost 0" -DEXPECT_SAVED=1
            "-DEXPECT_LOG=veteran profile: region 1's main missions 1 to 30 won, region 2 open;region map: region 2 ;autoplay: main mission 1 of region 2 selected, start tapped;region: main mission 1 of region 2 starts, battle 50"
            "-DARGS=--headless --autoplay=1 --main-won 30 --fixed-dt 0.0166667 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  add_test(NAME integration_campaign_region2_won_into
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_CAMPAIGN_DIR}/region2-won-data -DEXPECT_CODE=0
            "-DEXPECT_TEXT=autoplay: battles 2 won 2 lost 0" -DEXPECT_SAVED=1
            "-DEXPECT_IN_ORDER=region: main mission 30 of region 1 starts, battle 30;battle: kind 23 (Plume Chief, boss) comes in;region: region 1's main chain is won, region 2 opens;battle: kind 23 (Plume Chief, boss) killed;autoplay: main mission 1 of region 2 selected, start tapped;region: main mission 1 of region 2 starts, battle 50;autoplay: battles 2 won 2 lost 0"
            "-DARGS=--headless --autoplay=2 --main-won 29 --fixed-dt 0.0166667 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunInOrder.cmake)
  set_tests_properties(integration_campaign_region2_entry integration_campaign_region2_won_into PROPERTIES LABELS campaign)
endif()

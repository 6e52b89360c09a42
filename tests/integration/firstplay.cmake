# A fresh first start: the loading starts the achievements, the main quests and the daily tasks
# in that order; the bot, as a new player, taps each step of the first story (the world map's play
# button, the region map's start, the guide's two talks after the first win, the result screen, the
# guide's word on the rifle, then the gun shop's door, rifle tab, rifle, equip button and back) and
# the story ends with the rifle equipped; the first battle's loading places the region's intro. A second start on the saved
# profile does not begin the first story again.
add_test(NAME integration_first_play
  COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/first-play/data
          "-DARGS=--headless --autoplay=1 --fixed-dt 0.0166667 --seed 7"
          "-DEXPECT_IN_ORDER=tutorial: story 0 starts at step 1;quests: achievements started;quests: main quests started, 3 active;quests: daily tasks started;autoplay: tutorial step BtnMap tapped;autoplay: tutorial step BtnPlay tapped;loading: intro IntroAshford placed;tutorial: aim step ACTION_DRAG_TO_AIM shown;tutorial: aim step ACTION_DRAG_TO_AIM ended on its own;battle: wave 3 of 3;autoplay: the guide tapped at NPCTALK_WIN;autoplay: the guide tapped at NPCTALK_CASH;autoplay: tutorial step BtnBack tapped;autoplay: result closed;autoplay: the guide tapped at NPCTALK_RIFLE;autoplay: tutorial step ONCLICK_BTN_SHOP tapped;autoplay: tutorial step ONCLICK_RIFLE_TAB tapped;autoplay: tutorial step ONCLICK_CHOICE_WEAPON_RIFFLE tapped;autoplay: tutorial step ONCLICK_EQUIP_RIFLE tapped;autoplay: tutorial step ONCLICK_SHOP_BACK tapped;tutorial: story 0 ended;quit: profile saved"
          "-DTHEN_IN_ORDER=tutorial: story 2 resumes at step 201;autoplay: battles 1 won 1"
          "-DTHEN_REJECT=tutorial: story 0 starts;autoplay: tutorial step BtnMap tapped;straight into the tutorial battle"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunInOrder.cmake)

# The farm story after the first: it waits for region 1's fourth main mission (a won battle goes
# back to the region map, where the bot plays the fourth, or with a level-up's pop-ups in the way
# the fifth, before the story's farm talk and tap come up),
# sends the player back to the map and the guide, has the farm mission tapped; without a shotgun the
# player goes back to the world map, hears the guide, and buys the shop's first shotgun (the story
# pays its price) through the shop's door, tab, cell, buy button and question, equips it and leaves
# the shop for the farm mission; the story zooms in on the farm battle's victim for her warning; after
# the farm battle is won the main mission is tapped with the shotgun still in hand, so the guide sends
# the player back through the region map's back, the shop's door and rifle tab to equip the rifle
# again, and the story ends with the shop left; the special-mission story starts next.
add_test(NAME integration_farm_story
  COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/farm-story/data
          "-DARGS=--headless --autoplay=6 --fixed-dt 0.0166667 --seed 11"
          "-DEXPECT_IN_ORDER=tutorial: story 0 ended;tutorial: story 2 starts at step 201;autoplay: main mission 3 of region 1 selected;autoplay: the guide tapped at NPCTALK_FARM;autoplay: tutorial step ONCLICK_FARM_MISSION tapped;autoplay: tutorial step ONCLICK_REGION_BACK_FARM tapped;autoplay: the guide tapped at NPCTALK_FARM_SHOTGUN;autoplay: tutorial step ONCLICK_BTN_SHOP_FARM tapped;autoplay: tutorial step ONCLICK_SHOTGUN_TAB tapped;tutorial: the farm story pays shotgun 3's 2400 gold;autoplay: tutorial step ONCLICK_CHOICE_WEAPON_SHOTGUN tapped;autoplay: tutorial step ONCLICK_BUY_SHOTGUN tapped;autoplay: tutorial step ONCLICK_BUY_SHOTGUN_YES tapped;autoplay: tutorial step ONCLICK_EQUIP_SHOTGUN tapped;autoplay: tutorial step ONCLICK_SHOP_BACK_FARM tapped;autoplay: farm mission 1 of region 1 selected;autoplay: the guide tapped at NPCTALK_FARM_VICTIM;autoplay: tutorial step ONCLICK_MAIN_MISSION_FARM tapped;autoplay: the guide tapped at NPCTALK_FARM_RIFLE;autoplay: tutorial step ONCLICK_REGION_BACK_RIFLE tapped;autoplay: tutorial step ONCLICK_BTN_SHOP_RIFLE tapped;autoplay: tutorial step ONCLICK_RIFLE_TAB_FARM tapped;autoplay: tutorial step ONCLICK_EQUIP_RIFLE_FARM tapped;autoplay: tutorial step ONCLICK_SHOP_BACK_RIFLE tapped;tutorial: story 2 ended;tutorial: story 1 starts at step 101;autoplay: battles 6 won 6"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunInOrder.cmake)

# The special-mission and daily stories after the farm one: the first asks for a gun that meets
# special mission 1, which the rifle (in hand since the first story) reaches with the cash upgrades
# region 1's tenth mission asks for in its gun warning; the daily one waits for the thirteenth, has the daily icon tapped, and
# ends with the trial won.
add_test(NAME integration_side_stories
  COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/side-stories/data
          -DTIME_LIMIT=900 "-DARGS=--headless --autoplay=14 --fixed-dt 0.0166667 --seed 11"
          "-DEXPECT_IN_ORDER=tutorial: story 2 ended;tutorial: story 1 starts at step 101;autoplay: the gun warning shows groupWarningPower_CanUpgrade;autoplay: shop: part 1 of gun 2 upgraded for cash;autoplay: the guide tapped at NPCTALK_SPECOPS;tutorial: story 1 ended;tutorial: story 3 starts at step 301;region: main mission 12 of region 1 starts;autoplay: the guide tapped at NPCTALK_DM;autoplay: tutorial step ONCLICK_DM tapped;region: trial mission 49 of region 1 starts;tutorial: story 3 ended;autoplay: battles 14 won 14"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunInOrder.cmake)

# With the developer cheats on, the guide's talks carry her bot button, which the bot takes once
# (the guide hands the game over), then taps her through as before.
add_test(NAME integration_first_play_guide_bot
  COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/first-play-guide-bot/data
          "-DARGS=--headless --autoplay=1 --fixed-dt 0.0166667 --seed 7"
          "-DEXPECT_IN_ORDER=developer cheats on;autoplay: tutorial step BtnPlay tapped;autoplay: tap NPCGirl/AutoPlay;autoplay: the guide tapped at NPCTALK_WIN;autoplay: the guide tapped at NPCTALK_CASH;tutorial: story 0 ended;autoplay: battles 1 won 1"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunInOrder.cmake)
set_tests_properties(integration_first_play_guide_bot PROPERTIES ENVIRONMENT HM_DEV_CHEATS=1)

# The built-in content without the first story, for runs that play past it (HM_NO_STORY_CONTENT;
# the files that sort after this one use it).
# road.cmake, which names HM_ROAD_DIR, comes later: this tree's own folder, not one at the root
# that another tree's links fill.
set(HM_NO_STORY_CONTENT ${CMAKE_BINARY_DIR}/test-tmp/road/no-story-content)
file(MAKE_DIRECTORY ${HM_NO_STORY_CONTENT}/Scenes)
file(GLOB HM_NS_ENTRIES RELATIVE ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/content/*)
foreach(entry ${HM_NS_ENTRIES})
  if(NOT entry STREQUAL "Scenes" AND NOT EXISTS ${HM_NO_STORY_CONTENT}/${entry})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content/${entry} ${HM_NO_STORY_CONTENT}/${entry} SYMBOLIC)
  endif()
endforeach()
file(GLOB HM_NS_SCENES RELATIVE ${CMAKE_SOURCE_DIR}/content/Scenes ${CMAKE_SOURCE_DIR}/content/Scenes/*)
foreach(entry ${HM_NS_SCENES})
  if(NOT entry STREQUAL "Splash.json" AND NOT EXISTS ${HM_NO_STORY_CONTENT}/Scenes/${entry})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content/Scenes/${entry} ${HM_NO_STORY_CONTENT}/Scenes/${entry} SYMBOLIC)
  endif()
endforeach()
file(READ ${CMAKE_SOURCE_DIR}/content/Scenes/Splash.json HM_NS_SPLASH)
string(REPLACE "\"isShowFirstPlay\": true" "\"isShowFirstPlay\": false" HM_NS_SPLASH "${HM_NS_SPLASH}")
file(WRITE ${HM_NO_STORY_CONTENT}/Scenes/Splash.json "${HM_NS_SPLASH}")

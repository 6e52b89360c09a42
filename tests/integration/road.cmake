# The auto-play bot's headless road (every floor's services installed by the start-up, none logged at its default): boot, logos, title, the world map, one battle in the Hospital
# won by shooting every zombie of its three waves (the result screen left by a logged shortcut
# until it is in the build; its first battle reaches the save-to-cloud reminder, quiet without a cloud id), back to the map, then a quit
# with save and the summary line; and a title whose menu never shows, which the watchdog ends with exit code 3.
set(HM_ROAD_DIR ${CMAKE_BINARY_DIR}/test-tmp/road)
add_test(NAME integration_road_autoplay
  COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_ROAD_DIR}/data -DEXPECT_CODE=0
          -DEXPECT_TEXT=autoplay:\ battles\ 1\ won\ 1\ lost\ 0\ kills\ 14\ gold -DEXPECT_SAVED=1
          "-DREJECT_TEXT=seam at its default: HSystem.autoPlay;seam at its default: EventDownloads;seam at its default: HSystem.saveServices;seam at its default: RegistryContext;seam at its default: Profile;seam at its default: Online;seam at its default: Shell;seam at its default: Battle;seam at its default: World"
          "-DEXPECT_LOG=battle: wave 3 of 3;cloud: no cloud id, the save-to-cloud reminder stays quiet"
          "-DARGS=--headless --autoplay=1 --fixed-dt 0.0166667 --seed 7"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)

# The world map's own road, on a profile without the first story (which guides through the play
# button; its content is made in firstplay.cmake): the bot taps the first mission point three times; each won mission leaves the map and
# the next campaign mission takes its point.
add_test(NAME integration_road_map_points
  COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_ROAD_DIR}/map-points-data -DEXPECT_CODE=0
          -DEXPECT_TEXT=autoplay:\ battles\ 3\ won\ 3\ lost\ 0 -DEXPECT_SAVED=1
          "-DEXPECT_LOG=autoplay: world map point 1 (Battle) tapped;autoplay: world map point 2 (Battle) tapped;autoplay: world map point 3 (Battle) tapped"
          "-DARGS=--headless --autoplay=3 --map-points --fixed-dt 0.0166667 --seed 7 --content ${HM_NO_STORY_CONTENT}"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
# A profile repaired at start-up is told to the player once the screens are up.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME integration_road_repaired_profile
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_ROAD_DIR}/repaired-data
            -DPYTHON=${Python3_EXECUTABLE} "-DARGS=--headless --autoplay=0 --fixed-dt 0.0166667 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRepaired.cmake)
endif()
# The stuck title: the built-in content with logos that never end.
set(HM_STUCK_CONTENT ${HM_ROAD_DIR}/stuck-content)
file(MAKE_DIRECTORY ${HM_STUCK_CONTENT}/Scenes)
file(GLOB HM_CONTENT_ENTRIES RELATIVE ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/content/*)
foreach(entry ${HM_CONTENT_ENTRIES})
  if(NOT entry STREQUAL "Scenes" AND NOT EXISTS ${HM_STUCK_CONTENT}/${entry})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content/${entry} ${HM_STUCK_CONTENT}/${entry} SYMBOLIC)
  endif()
endforeach()
file(GLOB HM_SCENE_FILES RELATIVE ${CMAKE_SOURCE_DIR}/content/Scenes ${CMAKE_SOURCE_DIR}/content/Scenes/*)
foreach(entry ${HM_SCENE_FILES})
  if(NOT entry STREQUAL "Splash.json" AND NOT EXISTS ${HM_STUCK_CONTENT}/Scenes/${entry})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content/Scenes/${entry} ${HM_STUCK_CONTENT}/Scenes/${entry} SYMBOLIC)
  endif()
endforeach()
file(READ ${CMAKE_SOURCE_DIR}/content/Scenes/Splash.json HM_SPLASH)
string(REPLACE "\"timeShowPerLogo\": 1.5" "\"timeShowPerLogo\": 100000" HM_SPLASH "${HM_SPLASH}")
file(WRITE ${HM_STUCK_CONTENT}/Scenes/Splash.json "${HM_SPLASH}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/Scenes/Splash.json)

add_test(NAME integration_road_watchdog
  COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_ROAD_DIR}/stuck-data -DEXPECT_CODE=3
          -DEXPECT_TEXT=autoplay:\ watchdog -DEXPECT_SAVED=0
          "-DARGS=--headless --autoplay --fixed-dt 0.1 --content ${HM_STUCK_CONTENT}"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)

# The special battles through the whole game with the bot (developer builds: the quick battle).
if(HM_DEV_TOOLS)
  # One battle of a kind: its data folder, the summary it must print (empty: none), whether it must
  # save, the log line that shows it got far enough, and the run's own options.
  function(hm_add_battle_road name kind expectText expectSaved expectLog runArgs)
    add_test(NAME integration_road_${name}
      COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_ROAD_DIR}/${name}-data -DEXPECT_CODE=0
              "-DEXPECT_TEXT=${expectText}" -DEXPECT_SAVED=${expectSaved} "-DEXPECT_LOG=${expectLog}"
              "-DARGS=--headless --autoplay=1 --battle 1 --battle-kind ${kind} ${runArgs}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  endfunction()
  set(won "autoplay: battles 1 won 1 lost 0")
  # A sniper battle down the sniper town's street (its first view) whose last kill is far enough for the bullet camera.
  hm_add_battle_road(sniper sniper "${won}" 1 "sniper: the bullet reached its zombie" "--fixed-dt 0.0166667 --seed 7")
  # An endless battle in the rail yard past its first block of five waves; the rest before its third
  # wave brings the gift its battle row names.
  hm_add_battle_road(endless endless "" 0 "battle: gifts of wave 3: 1;battle: wave 6 of 10 spawns"
                     "--frames 9000 --fixed-dt 0.05 --seed 7")
  # A seeded endless battle played twice stops at the same frame, kills and places.
  add_test(NAME integration_road_repeatable
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_ROAD_DIR}/repeat-data
            "-DARGS=--headless --autoplay=1 --battle 1 --battle-kind endless --frames 2500 --fixed-dt 0.05 --seed 11"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunTwice.cmake)
  # An AR battle in its room: the fifth wave's bonus zombies come only on the planes the desktop
  # detector hands over, so the next block starts only when they came and fell.
  hm_add_battle_road(ar ar "" 0 "battle: wave 6 of 10 spawns" "--frames 6000 --fixed-dt 0.05 --seed 7")
  # The region road: the world map's region map shows region 1 with its open icons (the first
  # story opens the main missions' icon), the bot taps the start of its newest main mission twice
  # (each start spends the mission's energy), and the first win moved the region to main mission 2.
  add_test(NAME integration_road_region
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_ROAD_DIR}/region-data -DEXPECT_CODE=0
            -DEXPECT_TEXT=autoplay:\ battles\ 2\ won\ 2\ lost\ 0 -DEXPECT_SAVED=1
            "-DEXPECT_LOG=region map: region 1 \"ASHFORD\" shown, icons: main;region map: start of mission 1 of kind 0 pressed;region: main mission 1 of region 1 starts;energy spent for mission 1;region: main mission 2 of region 1 starts;energy spent for mission 2"
            "-DARGS=--headless --autoplay=2 --fixed-dt 0.0166667 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  # A crossbow target trial: its first bottle stays until broken, so the win needs the bot's arrows.
  hm_add_battle_road(target target "${won}" 1 "trial: target 1 broken" "--fixed-dt 0.0166667 --seed 7")
endif()

# A fresh first start with the first-play tutorial switched on: the loading starts the
# achievements, the main quests and the daily tasks in that order, and the first story stores its
# first step.
set(HM_FIRST_PLAY_DIR ${CMAKE_BINARY_DIR}/test-tmp/first-play)
set(HM_FIRST_PLAY_CONTENT ${HM_FIRST_PLAY_DIR}/content)
file(MAKE_DIRECTORY ${HM_FIRST_PLAY_CONTENT}/Scenes)
file(GLOB HM_FP_ENTRIES RELATIVE ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/content/*)
foreach(entry ${HM_FP_ENTRIES})
  if(NOT entry STREQUAL "Scenes" AND NOT EXISTS ${HM_FIRST_PLAY_CONTENT}/${entry})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content/${entry} ${HM_FIRST_PLAY_CONTENT}/${entry} SYMBOLIC)
  endif()
endforeach()
file(GLOB HM_FP_SCENES RELATIVE ${CMAKE_SOURCE_DIR}/content/Scenes ${CMAKE_SOURCE_DIR}/content/Scenes/*)
foreach(entry ${HM_FP_SCENES})
  if(NOT entry STREQUAL "Splash.json" AND NOT EXISTS ${HM_FIRST_PLAY_CONTENT}/Scenes/${entry})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content/Scenes/${entry} ${HM_FIRST_PLAY_CONTENT}/Scenes/${entry} SYMBOLIC)
  endif()
endforeach()
file(READ ${CMAKE_SOURCE_DIR}/content/Scenes/Splash.json HM_FP_SPLASH)
string(REPLACE "\"isShowFirstPlay\": false" "\"isShowFirstPlay\": true" HM_FP_SPLASH "${HM_FP_SPLASH}")
file(WRITE ${HM_FIRST_PLAY_CONTENT}/Scenes/Splash.json "${HM_FP_SPLASH}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/Scenes/Splash.json)

add_test(NAME integration_first_play
  COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${HM_FIRST_PLAY_DIR}/data
          "-DARGS=--headless --autoplay=1 --frames 3000 --fixed-dt 0.0166667 --seed 7 --content ${HM_FIRST_PLAY_CONTENT}"
          "-DEXPECT_IN_ORDER=tutorial: story 0 starts at step 1;quests: achievements started;quests: main quests started, 3 active;quests: daily tasks started"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunInOrder.cmake)

# The screen lint over what a new player sees, headless at 16:9, a notched phone's 19.5:9 and 4:3:
# every screen the world map opens, each through the map's own handler and closed with the back
# key; the screens the first story leads to; then the first battle's showcase, HUD and result as
# the bot plays it. Any finding fails.
if(HM_DEV_TOOLS)
  foreach(size 1280x720 2340x1080 1024x768)
    add_test(NAME integration_screen_lint_lobby_${size}
      COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/screen-lint/lobby-${size}
              -DEXPECT_CODE=0 "-DEXPECT_LOG=screen lint: passed" "-DREJECT_TEXT=screen lint: failed"
              "-DARGS=--headless --screen-lint --frames 8000 --fixed-dt 0.0166667 --seed 7 --window-size ${size} --content ${HM_NO_STORY_CONTENT}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_screen_lint_lobby_${size} PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")
    # A new player's lobby with the shipped story: the world map and the region map its first
    # steps lead to, each with the step's hint and finger over it.
    add_test(NAME integration_screen_lint_story_${size}
      COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/screen-lint/story-${size}
              -DEXPECT_CODE=0 "-DEXPECT_LOG=screen lint: passed (3 screens" "-DREJECT_TEXT=screen lint: failed"
              "-DARGS=--headless --screen-lint --frames 6000 --fixed-dt 0.0166667 --seed 7 --window-size ${size}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_screen_lint_story_${size} PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")
    add_test(NAME integration_screen_lint_battle_${size}
      COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/screen-lint/battle-${size}
              -DEXPECT_CODE=0 "-DEXPECT_LOG=screen lint: passed" "-DREJECT_TEXT=screen lint: failed"
              "-DARGS=--headless --screen-lint --autoplay=1 --fixed-dt 0.0166667 --seed 7 --window-size ${size}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_screen_lint_battle_${size} PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")
    # A PvP battle: the HUD, the kill feed, the respawn screen (the road brings the player down and
    # pays the gold respawn) and the PvP result.
    add_test(NAME integration_screen_lint_pvp_${size}
      COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/screen-lint/pvp-${size}
              -DEXPECT_CODE=0 "-DEXPECT_LOG=screen lint: passed (5 screens" "-DREJECT_TEXT=screen lint: failed"
              "-DARGS=--headless --screen-lint --battle 1 --battle-kind pvp --frames 4000 --fixed-dt 0.05 --seed 7 --window-size ${size}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_screen_lint_pvp_${size} PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")
  endforeach()
endif()

# The launcher's test aids refuse what they cannot play.
foreach(bad "--drag;10,10@5" "--drag;10,10-20,20@0" "--window-size;1280" "--window-size;20x20")
  string(REPLACE ";" "_" name "${bad}")
  string(REGEX REPLACE "[^A-Za-z0-9_]" "_" name "${name}")
  add_test(NAME integration_launcher_refuses${name} COMMAND $<TARGET_FILE:hollowmark> --headless ${bad})
  set_tests_properties(integration_launcher_refuses${name} PROPERTIES WILL_FAIL TRUE)
endforeach()

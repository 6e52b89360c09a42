# The screen lint over what a new player sees, headless at 16:9, a notched phone's 19.5:9 and 4:3:
# every screen the world map opens (the weapon shop on each of its gun tabs), each through the
# map's own handler or a tap on the screen's own button and closed with the back key (or its own
# BACK); the screens the first story leads to;
# then the first battle's showcase, HUD, pause and result (as it comes in, again with its
# rewards, then with the double-reward offer over it) as the bot plays it; two battles with a death in each, the second's revive offer looked
# at and paid; a crossbow battle's arrow shop. Any finding fails, an entry that opens nothing too: the counts hold every entry.
if(HM_DEV_TOOLS)
  # One lint run: integration_screen_lint_<kind>_<size>, passing on EXPECT in its log.
  function(hm_screen_lint_run kind size expect args)
    add_test(NAME integration_screen_lint_${kind}_${size}
      COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/screen-lint/${kind}-${size}
              -DEXPECT_CODE=0 "-DEXPECT_LOG=${expect}" "-DREJECT_TEXT=screen lint: failed"
              "-DARGS=--headless --screen-lint ${args} --seed 7 --window-size ${size}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
    set_tests_properties(integration_screen_lint_${kind}_${size} PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")
  endfunction()
  foreach(size 1280x720 2340x1080 1024x768)
    hm_screen_lint_run(lobby ${size} "screen lint: passed (52 screens"
                       "--frames 16000 --fixed-dt 0.0166667 --content ${HM_NO_STORY_CONTENT}")
    # A new player's lobby with the shipped story: the world map and the region map its first
    # steps lead to, each with the step's hint and finger over it.
    hm_screen_lint_run(story ${size} "screen lint: passed (3 screens" "--frames 6000 --fixed-dt 0.0166667")
    hm_screen_lint_run(battle ${size} "screen lint: passed (6 screens" "--autoplay=1 --fixed-dt 0.0166667")
    # Past the first story: the first death of a battle gives up at once, the second battle's death
    # brings the revive offer, paid in gold, and that battle goes on to its result.
    hm_screen_lint_run(revive ${size} "screen lint: passed (8 screens"
                       "--autoplay=2 --fixed-dt 0.0166667 --content ${HM_NO_STORY_CONTENT}")
    # A crossbow bull's-eye battle: the arrow shop the bot's last arrow brings up with none left in
    # the bag.
    hm_screen_lint_run(arrows ${size} "screen lint: passed (1 screens"
                       "--autoplay=1 --battle 1 --battle-kind bullseye --frames 6000 --fixed-dt 0.0166667")
    # A PvP battle: the HUD, the kill feed, the respawn screen (the road brings the player down and
    # pays the gold respawn) and the PvP result.
    hm_screen_lint_run(pvp ${size} "screen lint: passed (5 screens" "--battle 1 --battle-kind pvp --frames 4000 --fixed-dt 0.05")
  endforeach()

  # The same roads in a window under Xvfb, each screen captured as it is linted (a text's reveal
  # finished first), for a look:
  # test-tmp/screen-lint-shots/<kind>/<screen>.png.
  find_program(HM_LINT_XVFB xvfb-run)
  if(HM_LINT_XVFB)
    set(HM_LINT_SHOTS ${CMAKE_BINARY_DIR}/test-tmp/screen-lint-shots)
    function(hm_screen_lint_window kind expect args shots)
      list(TRANSFORM shots PREPEND ${HM_LINT_SHOTS}/${kind}/)
      list(TRANSFORM shots APPEND .png)
      add_test(NAME integration_screen_lint_window_${kind}
        COMMAND ${CMAKE_COMMAND} -DAPP=${HM_LINT_XVFB} -DDATA=${HM_LINT_SHOTS}/${kind}-data -DEXPECT_CODE=0
                "-DEXPECT_LOG=${expect}" "-DREJECT_TEXT=screen lint: failed" -DTIMEOUT=900 "-DEXPECT_FILES=${shots}"
                "-DARGS=-a -s '-screen 0 1280x720x24' $<TARGET_FILE:hollowmark> --screen-lint ${args} --seed 7 --screen-lint-shots ${HM_LINT_SHOTS}/${kind}"
                -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
      set_tests_properties(integration_screen_lint_window_${kind} PROPERTIES RUN_SERIAL TRUE
        ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" FAIL_REGULAR_EXPRESSION "\\[error\\]")
    endfunction()
    hm_screen_lint_window(lobby "screen lint: passed (52 screens"
                          "--frames 16000 --fixed-dt 0.0166667 --content ${HM_NO_STORY_CONTENT}"
                          "weapon-shop;weapon-shop-rifle;weapon-shop-shotgun;gun-upgrade;store;offers;starter-offer;special-offer;quests;options;briefing;endless-briefing;sniper-briefing;loadout;event-rank-week;event-gacha-week")
    hm_screen_lint_window(battle "screen lint: passed (6 screens" "--autoplay=1 --fixed-dt 0.0166667"
                          "zombie-showcase;battle-HUD;pause;result;result-with-its-rewards")
  endif()
endif()

# The launcher's test aids refuse what they cannot play.
foreach(bad "--drag;10,10@5" "--drag;10,10-20,20@0" "--window-size;1280" "--window-size;20x20" "--click"
            "--capture;shot.png" "--capture;@5" "--capture;shot.png@0")
  string(REPLACE ";" "_" name "${bad}")
  string(REGEX REPLACE "[^A-Za-z0-9_]" "_" name "${name}")
  add_test(NAME integration_launcher_refuses${name} COMMAND $<TARGET_FILE:hollowmark> --headless ${bad})
  set_tests_properties(integration_launcher_refuses${name} PROPERTIES WILL_FAIL TRUE)
endforeach()

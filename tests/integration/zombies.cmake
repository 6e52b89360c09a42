# The zombie yard played alone (a developer option): walkers come in at its spawn boxes, walk to the
# player stand-in and strike it; under Xvfb a capture shows them.
if(HM_DEV_TOOLS)
  add_test(NAME integration_zombie_yard
    COMMAND hollowmark --headless --scene ZombieYard --frames 1500 --fixed-dt 0.0166667 --seed 7
            --data ${CMAKE_BINARY_DIR}/test-tmp/zombie-yard-data)
  set_tests_properties(integration_zombie_yard PROPERTIES
    PASS_REGULAR_EXPRESSION "zombie stage: a walker struck the player"
    FAIL_REGULAR_EXPRESSION "\\[error\\]")
  # The special kinds' wave: the venom zombie comes last to the player (its spit from 4 m).
  add_test(NAME integration_zombie_yard_specials
    COMMAND hollowmark --headless --scene ZombieYard --yard-wave specials --frames 1500 --fixed-dt 0.0166667
            --seed 7 --data ${CMAKE_BINARY_DIR}/test-tmp/zombie-yard-specials-data)
  set_tests_properties(integration_zombie_yard_specials PROPERTIES
    PASS_REGULAR_EXPRESSION "kind 16 hurt the player"
    FAIL_REGULAR_EXPRESSION "\\[error\\]")
  add_test(NAME integration_unknown_scene
    COMMAND hollowmark --headless --scene NoSuchScene --frames 5 --data ${CMAKE_BINARY_DIR}/test-tmp/zombie-yard-data)
  set_tests_properties(integration_unknown_scene PROPERTIES PASS_REGULAR_EXPRESSION "no scene named 'NoSuchScene'")

  add_executable(zombie_shot_check ${CMAKE_CURRENT_SOURCE_DIR}/integration/ZombieShotCheck.cpp)
  hm_warnings(zombie_shot_check)
  target_link_libraries(zombie_shot_check PRIVATE PkgConfig::STB)
  find_program(HM_XVFB_RUN xvfb-run)
  if(HM_XVFB_RUN)
    set(HM_YARD_SHOT ${CMAKE_BINARY_DIR}/test-tmp/screenshot/zombie-yard.png)
    add_test(NAME integration_zombie_yard_render
      COMMAND ${HM_XVFB_RUN} -a -s "-screen 0 1280x720x24"
              $<TARGET_FILE:hollowmark> --scene ZombieYard --frames 300 --fixed-dt 0.0166667 --seed 7
              --screenshot ${HM_YARD_SHOT} --data ${CMAKE_BINARY_DIR}/test-tmp/zombie-yard-shot-data)
    set_tests_properties(integration_zombie_yard_render PROPERTIES
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
      FIXTURES_SETUP hm_yard_screenshot
      PASS_REGULAR_EXPRESSION "zombie stage: 3 walkers let in"
      FAIL_REGULAR_EXPRESSION "\\[error\\]")
    add_test(NAME integration_zombie_yard_check COMMAND zombie_shot_check ${HM_YARD_SHOT})
    set_tests_properties(integration_zombie_yard_check PROPERTIES FIXTURES_REQUIRED hm_yard_screenshot)
  endif()
endif()

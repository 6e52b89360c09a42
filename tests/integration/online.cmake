# The headless game's start-up against the local game server (real libcurl, verified TLS): the probe,
# the country look-up and the A/B groups. Developer builds only, as the endpoints come from
# HM_BUILD_SETTINGS. The headless roads run without settings: offline, nothing sent. The start-up
# downloads run paced to the wall clock, so the server's replies arrive in the game's time.
if(HM_DEV_TOOLS)
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_FOUND)
    add_test(NAME integration_online_start
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/online/online_start.py
              $<TARGET_FILE:hollowmark> ${CMAKE_CURRENT_SOURCE_DIR}/support/game_test_server.py
              ${CMAKE_BINARY_DIR}/test-tmp/online-start)
    # The start-up downloads from the local content server: served, garbage, hanging.
    foreach(answer served junk hang)
      add_test(NAME integration_online_downloads_${answer}
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/online/online_downloads.py
                $<TARGET_FILE:hollowmark> ${CMAKE_CURRENT_SOURCE_DIR}/support/game_test_server.py
                ${CMAKE_SOURCE_DIR}/tools/make_control_bundle.py ${CMAKE_SOURCE_DIR}/tools/make_loading_backdrop.py
                ${CMAKE_BINARY_DIR}/test-tmp/online-downloads-${answer}
                ${answer})
    endforeach()
    # A gift code paid once by the local game server, refused again in the run and after a restart.
    add_test(NAME integration_online_gift_code
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/online/online_gift_code.py
              $<TARGET_FILE:hollowmark> ${CMAKE_CURRENT_SOURCE_DIR}/support/game_test_server.py
              ${HM_NO_STORY_CONTENT} ${CMAKE_BINARY_DIR}/test-tmp/online-gift-code)
    # A game server that answers garbage, cuts, hangs or fails: the game plays offline and loses nothing.
    foreach(answer junk cut hang status)
      add_test(NAME integration_online_bad_server_${answer}
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/online/online_bad_server.py
                $<TARGET_FILE:hollowmark> ${CMAKE_CURRENT_SOURCE_DIR}/support/game_test_server.py
                ${HM_NO_STORY_CONTENT} ${CMAKE_BINARY_DIR}/test-tmp/online-bad-server-${answer} ${answer})
    endforeach()
    # The server's PvP and world-ops seasons through the start-up: their lobbies opened by taps and a
    # counted PvP match from the lobby's Play; a new season pays the ended one's place once; replies
    # that name no season leave both inactive.
    foreach(mode season change junk bundle)
      add_test(NAME integration_online_seasons_${mode}
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/online/online_seasons.py
                $<TARGET_FILE:hollowmark> ${CMAKE_CURRENT_SOURCE_DIR}/support/game_test_server.py
                ${HM_NO_STORY_CONTENT} ${CMAKE_BINARY_DIR}/test-tmp/online-seasons-${mode} ${mode})
    endforeach()
    find_program(HM_ONLINE_XVFB_RUN xvfb-run)
    if(HM_ONLINE_XVFB_RUN)
      # Captures of the two lobbies, each opened from its region-map icon.
      foreach(lobby wo pvp)
        add_test(NAME integration_online_seasons_window_${lobby}
          COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/online/online_seasons.py
                  $<TARGET_FILE:hollowmark> ${CMAKE_CURRENT_SOURCE_DIR}/support/game_test_server.py
                  ${HM_NO_STORY_CONTENT} ${CMAKE_BINARY_DIR}/test-tmp/online-seasons-window-${lobby} window-${lobby}
                  ${CMAKE_BINARY_DIR}/test-tmp/online-seasons-window-${lobby}-lobby.png)
        set_tests_properties(integration_online_seasons_window_${lobby} PROPERTIES
          ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" RUN_SERIAL TRUE)
      endforeach()
      add_test(NAME integration_online_downloads_window
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/online/online_downloads.py
                $<TARGET_FILE:hollowmark> ${CMAKE_CURRENT_SOURCE_DIR}/support/game_test_server.py
                ${CMAKE_SOURCE_DIR}/tools/make_control_bundle.py ${CMAKE_SOURCE_DIR}/tools/make_loading_backdrop.py
                ${CMAKE_BINARY_DIR}/test-tmp/online-downloads-window window)
      set_tests_properties(integration_online_downloads_window PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
                           RUN_SERIAL TRUE)
      # The title's download view with a loading tip, while the content server hangs.
      add_test(NAME integration_online_downloads_window_tips
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/online/online_downloads.py
                $<TARGET_FILE:hollowmark> ${CMAKE_CURRENT_SOURCE_DIR}/support/game_test_server.py
                ${CMAKE_SOURCE_DIR}/tools/make_control_bundle.py ${CMAKE_SOURCE_DIR}/tools/make_loading_backdrop.py
                ${CMAKE_BINARY_DIR}/test-tmp/online-downloads-window-tips window-tips)
      set_tests_properties(integration_online_downloads_window_tips PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
                           RUN_SERIAL TRUE)
    endif()
  endif()
endif()

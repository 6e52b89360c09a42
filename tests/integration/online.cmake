# The headless game's start-up against the local game server (real libcurl, verified TLS): the probe,
# the country look-up and the A/B groups. Developer builds only, as the endpoints come from
# HM_BUILD_SETTINGS. The headless roads run without settings: offline, nothing sent.
if(HM_DEV_TOOLS)
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_FOUND)
    add_test(NAME integration_online_start
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/online/online_start.py
              $<TARGET_FILE:hollowmark> ${CMAKE_CURRENT_SOURCE_DIR}/support/game_test_server.py
              ${CMAKE_BINARY_DIR}/test-tmp/online-start)
  endif()
endif()

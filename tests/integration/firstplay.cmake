# A fresh first start: the loading starts the achievements, the main quests and the daily tasks
# in that order; the bot, as a new player, taps each step of the first story (the world map's play
# button, the region map's start, the result screen after the first win) and the story ends. A
# second start on the saved profile does not begin the first story again.
add_test(NAME integration_first_play
  COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/first-play/data
          "-DARGS=--headless --autoplay=1 --fixed-dt 0.0166667 --seed 7"
          "-DEXPECT_IN_ORDER=tutorial: story 0 starts at step 1;quests: achievements started;quests: main quests started, 3 active;quests: daily tasks started;autoplay: tutorial step BtnMap tapped;autoplay: tutorial step BtnPlay tapped;battle: wave 3 of 3;autoplay: tutorial step BtnBack tapped;tutorial: story 0 ended;autoplay: result closed;quit: profile saved"
          "-DTHEN_IN_ORDER=tutorial: story 2 resumes at step 201;autoplay: battles 1 won 1"
          "-DTHEN_REJECT=tutorial: story 0 starts;autoplay: tutorial step BtnMap tapped"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunInOrder.cmake)

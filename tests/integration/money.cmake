# The money road in whole runs, headless, with the sandbox store linked as the developer roads do:
# past the piggy bank's mission, one won battle, then a starter offer from the lobby's OFFERS, a bank
# gold cell, a bank cash cell, the piggy bank that battle stepped and a shortfall pack bought through
# their buttons, each checked for its balance, its record, its pack and card, and a save before the
# store was told; then a run ended between a payment and its grant, whose restart grants it once.
if(HM_DEV_TOOLS)
  add_test(NAME integration_money_headless
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/money/headless-data
            -DEXPECT_CODE=0 -DEXPECT_TEXT=autoplay:\ battles -DEXPECT_SAVED=1
            "-DEXPECT_LOG=store: the sandbox store sells;money check: starter pack;money check: bank gold cell bought;money check: bank cash cell bought;money check: piggy bank opened;money check: shortfall pack bought;money check: passed"
            "-DREJECT_TEXT=money check: failed"
            "-DARGS=--headless --autoplay=1 --main-won 8 --money-check --fixed-dt 0.0166667 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunRoad.cmake)
  set_tests_properties(integration_money_headless PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")

  add_test(NAME integration_money_killed_purchase
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/money/killed-data
            -DEXPECT_CODE=0
            "-DKILL_LOG=money check: starter pack;money check: killed after the payment of"
            "-DEXPECT_LOG=money check: the killed purchase was granted once at restart;money check: passed"
            "-DREJECT_TEXT=money check: failed"
            "-DKILL_ARGS=--headless --autoplay=0 --money-check=kill --fixed-dt 0.0166667 --seed 7"
            "-DARGS=--headless --autoplay=0 --money-check=restart --fixed-dt 0.0166667 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunKillRestart.cmake)
  set_tests_properties(integration_money_killed_purchase PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")

  # The same for a pack of several items: the starter, killed between its payment and its grant.
  add_test(NAME integration_money_killed_starter
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:hollowmark> -DDATA=${CMAKE_BINARY_DIR}/test-tmp/money/killed-starter-data
            -DEXPECT_CODE=0
            "-DKILL_LOG=money check: killed after the payment of"
            "-DEXPECT_LOG=money check: the killed purchase was granted once at restart;money check: passed"
            "-DREJECT_TEXT=money check: failed"
            "-DKILL_ARGS=--headless --autoplay=0 --money-check=kill-starter --fixed-dt 0.0166667 --seed 7"
            "-DARGS=--headless --autoplay=0 --money-check=restart --fixed-dt 0.0166667 --seed 7"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/integration/road/RunKillRestart.cmake)
  set_tests_properties(integration_money_killed_starter PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")
endif()

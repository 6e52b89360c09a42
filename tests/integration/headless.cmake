add_test(NAME integration_headless_run
  COMMAND hollowmark --headless --frames 300 --fixed-dt 0.0166667 --seed 7
          --data ${CMAKE_BINARY_DIR}/test-tmp/integration-data)
add_test(NAME integration_unknown_option COMMAND hollowmark --no-such-option)
set_tests_properties(integration_unknown_option PROPERTIES WILL_FAIL FALSE PASS_REGULAR_EXPRESSION "unknown option")

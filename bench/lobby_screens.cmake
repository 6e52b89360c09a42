# The lobby's benchmarks boot the game as the launcher does.
target_sources(bench_lobby_screens PRIVATE ${CMAKE_SOURCE_DIR}/app/GameSetup.cpp)

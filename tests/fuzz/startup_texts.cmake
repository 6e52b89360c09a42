hm_add_fuzzer(startup_texts SOURCES
  game/shell/StartupTexts.cpp engine/core/Clock.cpp engine/core/Log.cpp)

hm_add_fuzzer(startup_texts SOURCES
  game/daily/StartupTexts.cpp engine/core/Clock.cpp engine/core/Log.cpp)

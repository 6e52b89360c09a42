hm_add_fuzzer(event_readers SOURCES
  game/events/EventStatics.cpp
  engine/core/Log.cpp engine/core/Clock.cpp)

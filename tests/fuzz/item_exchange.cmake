hm_add_fuzzer(item_exchange SOURCES
  game/events/ItemExchangeData.cpp
  engine/core/Log.cpp engine/core/Clock.cpp)

hm_add_fuzzer(pvp_bot_settings SOURCES
  game/pvp/PvPValues.cpp game/pvp/BotStrengthRead.cpp game/pvp/PvPBotSettings.cpp)

hm_add_fuzzer(ranking_texts SOURCES game/pvp/RankingText.cpp engine/core/Log.cpp)

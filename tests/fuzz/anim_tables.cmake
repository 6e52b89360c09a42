hm_add_fuzzer(anim_tables SOURCES
  game/zombies/AnimationParse.cpp game/framework/util/Utils.cpp game/framework/util/TextSplit.cpp)

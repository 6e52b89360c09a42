hm_add_fuzzer(cloud_summary SOURCES
  game/online/CloudSummary.cpp game/online/FBDecode.cpp game/online/FBEncode.cpp game/online/FBEncodeable.cpp
  engine/core/Log.cpp)

hm_add_fuzzer(fb_decode SOURCES
  game/online/FBDecode.cpp game/online/FBEncode.cpp game/online/FBEncodeable.cpp
  game/online/ProfileRecords.cpp game/online/UserData.cpp game/profile/InfoGun.cpp
  game/profile/wallet/ActionPoint.cpp game/framework/util/TextSplit.cpp
  engine/core/Log.cpp engine/core/math/Mathf.cpp)

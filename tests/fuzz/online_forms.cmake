hm_add_fuzzer(online_forms SOURCES
  game/online/OnlineForms.cpp game/online/UserDataBinary.cpp
  game/profile/save/TextForms.cpp game/framework/util/TextSplit.cpp
  game/online/FBDecode.cpp game/online/FBEncode.cpp game/online/FBEncodeable.cpp
  game/online/ProfileRecords.cpp game/online/UserData.cpp game/profile/InfoGun.cpp
  game/profile/wallet/ActionPoint.cpp
  engine/core/Log.cpp engine/core/Random.cpp engine/core/Clock.cpp engine/core/math/Mathf.cpp
  engine/core/math/Quaternion.cpp engine/core/math/Vector.cpp)

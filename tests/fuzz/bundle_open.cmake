if(NOT TARGET PkgConfig::LIBZIP)
  pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
endif()
hm_add_fuzzer(bundle_open
  SOURCES engine/assets/AssetBundle.cpp engine/assets/Resources.cpp engine/core/Log.cpp
  LIBS PkgConfig::LIBZIP)

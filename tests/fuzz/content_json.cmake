if(NOT TARGET PkgConfig::LIBZIP)
  pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
endif()
file(GLOB_RECURSE HM_CONTENT_JSON_SOURCES RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/engine/core/*.cpp ${CMAKE_SOURCE_DIR}/engine/assets/*.cpp ${CMAKE_SOURCE_DIR}/engine/anim/*.cpp)
find_package(glm REQUIRED)
hm_add_fuzzer(content_json SOURCES ${HM_CONTENT_JSON_SOURCES} LIBS PkgConfig::LIBZIP glm::glm)

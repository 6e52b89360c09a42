file(GLOB HM_MEDIA_READ_MATH RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/engine/core/math/*.cpp)
find_package(glm REQUIRED)
hm_add_fuzzer(media_read
  SOURCES engine/audio/WavReader.cpp engine/render/Mesh.cpp engine/assets/Resources.cpp engine/core/Log.cpp
          ${HM_MEDIA_READ_MATH}
  LIBS glm::glm)

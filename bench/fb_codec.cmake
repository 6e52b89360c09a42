# msgpack-c is the reference format of this benchmark; its C++ side is header-only.
find_path(HM_MSGPACK_INCLUDE msgpack.hpp)
if(HM_MSGPACK_INCLUDE AND TARGET bench_fb_codec)
  target_include_directories(bench_fb_codec SYSTEM PRIVATE ${HM_MSGPACK_INCLUDE})
  target_compile_definitions(bench_fb_codec PRIVATE MSGPACK_NO_BOOST)
endif()

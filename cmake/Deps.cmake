find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)

if(HM_FUZZ)
  return()
endif()

find_package(SDL2 REQUIRED)
find_package(OpenGL REQUIRED)
find_package(Bullet REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)


add_library(hm_bullet INTERFACE)
target_include_directories(hm_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(hm_bullet INTERFACE ${BULLET_LIBRARIES})

# Recast/Detour is built from its source in third_party/ (static, with this build's flags, so the crowd
# step's calls stay inside one image); its own warnings are not ours to fail on.
set(HM_RECAST_DIR ${CMAKE_SOURCE_DIR}/third_party/recastnavigation)
set(HM_RECAST_LIBS Recast Detour DetourCrowd DetourTileCache)
set(HM_RECAST_INCLUDES ${HM_RECAST_LIBS})
list(TRANSFORM HM_RECAST_INCLUDES PREPEND ${HM_RECAST_DIR}/)
list(TRANSFORM HM_RECAST_INCLUDES APPEND /Include)
add_library(hm_recast INTERFACE)
target_include_directories(hm_recast SYSTEM INTERFACE ${HM_RECAST_INCLUDES})
foreach(lib ${HM_RECAST_LIBS})
  file(GLOB srcs CONFIGURE_DEPENDS ${HM_RECAST_DIR}/${lib}/Source/*.cpp)
  add_library(hm_recast_${lib} STATIC ${srcs})
  target_include_directories(hm_recast_${lib} SYSTEM PUBLIC ${HM_RECAST_INCLUDES})
endforeach()
# The crowd step calls across these two libraries' files for every agent and polygon (tile and polygon
# look-ups, portals, the straight path): link-time optimisation lets those small calls inline. Only on
# x86-64, where inlining cannot change a float result (no x87, no fused multiply-add without -march); a
# processor with fused multiply-adds could contract across the inlined calls.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  include(CheckIPOSupported)
  check_ipo_supported(RESULT hm_recast_ipo LANGUAGES CXX)
  if(hm_recast_ipo)
    set_property(TARGET hm_recast_Detour hm_recast_DetourCrowd PROPERTY INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
  endif()
endif()
target_link_libraries(hm_recast INTERFACE
  hm_recast_DetourTileCache hm_recast_DetourCrowd hm_recast_Detour hm_recast_Recast)

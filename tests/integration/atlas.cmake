# The committed atlases are exactly what the atlas maker writes from its recipes.
add_test(NAME content_atlas_rerun
  COMMAND ${CMAKE_COMMAND} -DMAKER=$<TARGET_FILE:atlas_maker> -DRECIPES=${CMAKE_SOURCE_DIR}/tools/atlas/recipes
          -DCONTENT=${CMAKE_SOURCE_DIR}/content -DOUT=${CMAKE_BINARY_DIR}/test-tmp/atlas
          -P ${CMAKE_SOURCE_DIR}/tools/atlas/CheckRerun.cmake)
# The region pictures likewise, from their own recipes into content/RegionBGs.
add_test(NAME content_region_pictures_rerun
  COMMAND ${CMAKE_COMMAND} -DMAKER=$<TARGET_FILE:atlas_maker> -DRECIPES=${CMAKE_SOURCE_DIR}/tools/atlas/recipes/RegionBGs
          -DCONTENT=${CMAKE_SOURCE_DIR}/content -DCOMMITTED=RegionBGs -DOUT=${CMAKE_BINARY_DIR}/test-tmp/region-pictures
          -P ${CMAKE_SOURCE_DIR}/tools/atlas/CheckRerun.cmake)

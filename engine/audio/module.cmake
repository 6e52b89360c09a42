# Clips are an asset kind of the resources system.
target_link_libraries(engine_${mod} PUBLIC engine_assets)

# Downloaded asset bundles go into the asset module's cache.
target_link_libraries(engine_${mod} PUBLIC engine_assets)

target_link_libraries(engine_${mod} PUBLIC engine_assets)

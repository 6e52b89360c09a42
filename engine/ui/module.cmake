target_link_libraries(engine_${mod} PUBLIC engine_input engine_assets)

target_link_libraries(engine_${mod} PUBLIC engine_ui engine_assets engine_anim)

# Draws the widget toolkit's trees through the renderer's 2D canvas; the demo scene also has sound.
target_link_libraries(engine_${mod} PUBLIC engine_ui engine_render engine_audio engine_assets)

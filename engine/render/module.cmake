# Cameras use the screen metrics of the input module; textures, meshes and materials are asset kinds.
target_link_libraries(engine_${mod} PUBLIC engine_input engine_assets)

# Cameras use the screen metrics of the input module; textures, meshes and materials are asset kinds;
# skinned renderers read the animation module's skinned-mesh bones.
target_link_libraries(engine_${mod} PUBLIC engine_input engine_assets engine_anim)

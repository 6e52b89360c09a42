# Clips and controllers are asset kinds of the resources system.
target_link_libraries(engine_${mod} PUBLIC engine_assets)

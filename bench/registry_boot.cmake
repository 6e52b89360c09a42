target_compile_definitions(bench_registry_boot PRIVATE HM_SOURCE_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")

# The world the loader builds from the records: shapes, paths, parallax, sprites, joints.
file(GLOB loader_world_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/world_*_test.cpp)
zumbo_test(loader_world_tests
  SOURCES bezier_geometry_test.cpp path_node_test.cpp parallax_node_test.cpp
          ${loader_world_test_sources}
  LIBS zumbo_loader zumbo_engine_testing)
target_compile_definitions(loader_world_tests PRIVATE LOADER_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")

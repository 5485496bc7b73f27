# Where `cmake --install` puts the program and its assets, which the program needs to know to
# find them (engine/system/directories.cpp).
include(GNUInstallDirs)

# A distribution may put games elsewhere (Debian: -DCMAKE_INSTALL_BINDIR=games
# -DZUMBO_INSTALL_DATADIR=share/games/zumbo). The program looks for its assets beside it, then
# the same way up from its folder as they were installed, then where they were installed.
set(ZUMBO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/zumbo
  CACHE STRING "Where the game's assets folder is installed, below the prefix unless absolute")
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_BINDIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
  OUTPUT_VARIABLE zumbo_bin_dir)
cmake_path(ABSOLUTE_PATH ZUMBO_INSTALL_DATADIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
  OUTPUT_VARIABLE zumbo_data_dir)
file(RELATIVE_PATH zumbo_assets_from_bin ${zumbo_bin_dir} ${zumbo_data_dir}/assets)
target_compile_definitions(zumbo_engine PRIVATE
  ENGINE_ASSETS_FROM_PROGRAM="${zumbo_assets_from_bin}"
  ENGINE_INSTALLED_ASSETS="${zumbo_data_dir}/assets")

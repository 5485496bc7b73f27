# Every library comes from Debian's packages; scripts/setup installs them.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(GTest REQUIRED)
# SHA-256 of level files for replays (nettle-dev).
find_package(PkgConfig REQUIRED)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
if(ZUMBO_BENCH)
  find_package(benchmark REQUIRED)
endif()

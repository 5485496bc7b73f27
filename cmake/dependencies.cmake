# Every library comes from Debian's packages; scripts/setup installs them.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
# The browser build's libraries are static alone (scripts/web-libraries); their targets carry
# the suffix, and the desktop's tests and benchmarks are not built there.
if(EMSCRIPTEN)
  foreach(lib SDL2_image SDL2_mixer SDL2_ttf)
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endforeach()
elseif(BUILD_TESTING)
  find_package(GTest REQUIRED)
endif()
# SHA-256 of level files for replays (nettle-dev).
find_package(PkgConfig REQUIRED)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
if(ZUMBO_BENCH AND NOT EMSCRIPTEN)
  find_package(benchmark REQUIRED)
endif()

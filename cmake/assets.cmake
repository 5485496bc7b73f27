# The game reads its files from assets/ next to its program (build/<config>/app/assets): the
# repository's assets/ is copied there, with the display font and its licence, which come from
# Debian's fonts-cherrybomb, and DejaVu Sans with its licence, from fonts-dejavu-core (both
# installed by scripts/setup). A distribution that packages the fonts leaves them out
# (ZUMBO_BUNDLE_FONTS off): the game then reads them where ZUMBO_FONT_FILE and ZUMBO_SANS_DIR say.
set(ZUMBO_FONT_FILE /usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf
  CACHE FILEPATH "The display font, Cherry Bomb")
set(ZUMBO_FONT_LICENCE /usr/share/doc/fonts-cherrybomb/copyright
  CACHE FILEPATH "The display font's licence, shipped beside the font")
set(ZUMBO_SANS_DIR /usr/share/fonts/truetype/dejavu
  CACHE PATH "The folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")
set(ZUMBO_SANS_LICENCE /usr/share/doc/fonts-dejavu-core/copyright
  CACHE FILEPATH "DejaVu's licence, shipped beside its fonts")
option(ZUMBO_BUNDLE_FONTS "Copy the fonts and their licences into the game's assets" ON)
set(ZUMBO_BUILT_ASSETS ${PROJECT_BINARY_DIR}/app/assets)

file(GLOB_RECURSE zumbo_asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set(zumbo_asset_commands
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${ZUMBO_BUILT_ASSETS})
if(NOT ZUMBO_BUNDLE_FONTS)
  # An earlier build that bundled them may have left its copies.
  list(APPEND zumbo_asset_commands COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZUMBO_BUILT_ASSETS}/fonts)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/bundled_fonts.cmake)
endif()

add_custom_command(OUTPUT ${ZUMBO_BUILT_ASSETS}/.copied
  ${zumbo_asset_commands}
  COMMAND ${CMAKE_COMMAND} -E touch ${ZUMBO_BUILT_ASSETS}/.copied
  DEPENDS ${zumbo_asset_files}
  COMMENT "Copying assets next to the game")
add_custom_target(zumbo_assets ALL DEPENDS ${ZUMBO_BUILT_ASSETS}/.copied)

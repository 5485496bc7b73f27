# The game reads its files from assets/ next to its program (build/<config>/app/assets): the
# repository's assets/ is copied there, with the display font and its licence, which come from
# Debian's fonts-cherrybomb (installed by scripts/setup). A distribution that packages the font
# leaves it out (ZUMBO_BUNDLE_FONT off): the game then reads ZUMBO_FONT_FILE where it lies.
set(ZUMBO_FONT_FILE /usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf
  CACHE FILEPATH "The display font, Cherry Bomb")
set(ZUMBO_FONT_LICENCE /usr/share/doc/fonts-cherrybomb/copyright
  CACHE FILEPATH "The display font's licence, shipped beside the font")
option(ZUMBO_BUNDLE_FONT "Copy the display font and its licence into the game's assets" ON)
set(ZUMBO_BUILT_ASSETS ${PROJECT_BINARY_DIR}/app/assets)

file(GLOB_RECURSE zumbo_asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set(zumbo_asset_commands
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${ZUMBO_BUILT_ASSETS})
if(NOT ZUMBO_BUNDLE_FONT)
  # An earlier bundled build may have left a copy in the folder.
  list(APPEND zumbo_asset_commands
    COMMAND ${CMAKE_COMMAND} -E rm -f ${ZUMBO_BUILT_ASSETS}/fonts/CherryBomb-Regular.otf
      ${ZUMBO_BUILT_ASSETS}/fonts/CherryBomb-OFL.txt)
elseif(EXISTS ${ZUMBO_FONT_FILE} AND EXISTS ${ZUMBO_FONT_LICENCE})
  list(APPEND zumbo_asset_commands
    COMMAND ${CMAKE_COMMAND} -E copy ${ZUMBO_FONT_FILE} ${ZUMBO_BUILT_ASSETS}/fonts/CherryBomb-Regular.otf
    COMMAND ${CMAKE_COMMAND} -E copy ${ZUMBO_FONT_LICENCE} ${ZUMBO_BUILT_ASSETS}/fonts/CherryBomb-OFL.txt)
  list(APPEND zumbo_asset_files ${ZUMBO_FONT_FILE} ${ZUMBO_FONT_LICENCE})
else()
  message(WARNING "display font missing (${ZUMBO_FONT_FILE}); run scripts/setup")
endif()

add_custom_command(OUTPUT ${ZUMBO_BUILT_ASSETS}/.copied
  ${zumbo_asset_commands}
  COMMAND ${CMAKE_COMMAND} -E touch ${ZUMBO_BUILT_ASSETS}/.copied
  DEPENDS ${zumbo_asset_files}
  COMMENT "Copying assets next to the game")
add_custom_target(zumbo_assets ALL DEPENDS ${ZUMBO_BUILT_ASSETS}/.copied)

# The game reads its files from assets/ next to its program (build/<config>/app/assets): the
# repository's assets/ is copied there, with the display font and its licence, which come from
# Debian's fonts-cherrybomb, and DejaVu Sans with its licence, from fonts-dejavu-core (both
# installed by scripts/setup).
set(ZUMBO_FONT_FILE /usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf)
set(ZUMBO_FONT_LICENCE /usr/share/doc/fonts-cherrybomb/copyright)
set(ZUMBO_BUILT_ASSETS ${PROJECT_BINARY_DIR}/app/assets)

file(GLOB_RECURSE zumbo_asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set(zumbo_asset_commands
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${ZUMBO_BUILT_ASSETS})
if(EXISTS ${ZUMBO_FONT_FILE} AND EXISTS ${ZUMBO_FONT_LICENCE})
  list(APPEND zumbo_asset_commands
    COMMAND ${CMAKE_COMMAND} -E copy ${ZUMBO_FONT_FILE} ${ZUMBO_BUILT_ASSETS}/fonts/CherryBomb-Regular.otf
    COMMAND ${CMAKE_COMMAND} -E copy ${ZUMBO_FONT_LICENCE} ${ZUMBO_BUILT_ASSETS}/fonts/CherryBomb-OFL.txt)
  list(APPEND zumbo_asset_files ${ZUMBO_FONT_FILE} ${ZUMBO_FONT_LICENCE})
else()
  message(WARNING "display font missing (${ZUMBO_FONT_FILE}); run scripts/setup")
endif()
set(ZUMBO_SANS_DIR /usr/share/fonts/truetype/dejavu)
set(ZUMBO_SANS_LICENCE /usr/share/doc/fonts-dejavu-core/copyright)
if(EXISTS ${ZUMBO_SANS_DIR}/DejaVuSans.ttf AND EXISTS ${ZUMBO_SANS_LICENCE})
  foreach(face DejaVuSans DejaVuSans-Bold)
    list(APPEND zumbo_asset_commands
      COMMAND ${CMAKE_COMMAND} -E copy ${ZUMBO_SANS_DIR}/${face}.ttf ${ZUMBO_BUILT_ASSETS}/fonts/${face}.ttf)
    list(APPEND zumbo_asset_files ${ZUMBO_SANS_DIR}/${face}.ttf)
  endforeach()
  list(APPEND zumbo_asset_commands
    COMMAND ${CMAKE_COMMAND} -E copy ${ZUMBO_SANS_LICENCE} ${ZUMBO_BUILT_ASSETS}/fonts/DejaVu-LICENSE.txt)
  list(APPEND zumbo_asset_files ${ZUMBO_SANS_LICENCE})
else()
  message(WARNING "DejaVu Sans missing (${ZUMBO_SANS_DIR}); run scripts/setup")
endif()

add_custom_command(OUTPUT ${ZUMBO_BUILT_ASSETS}/.copied
  ${zumbo_asset_commands}
  COMMAND ${CMAKE_COMMAND} -E touch ${ZUMBO_BUILT_ASSETS}/.copied
  DEPENDS ${zumbo_asset_files}
  COMMENT "Copying assets next to the game")
add_custom_target(zumbo_assets ALL DEPENDS ${ZUMBO_BUILT_ASSETS}/.copied)

# The fonts the built assets carry, each with its licence (cmake/assets.cmake).
if(EXISTS ${ZUMBO_FONT_FILE} AND EXISTS ${ZUMBO_FONT_LICENCE})
  list(APPEND zumbo_asset_commands
    COMMAND ${CMAKE_COMMAND} -E copy ${ZUMBO_FONT_FILE} ${ZUMBO_BUILT_ASSETS}/fonts/CherryBomb-Regular.otf
    COMMAND ${CMAKE_COMMAND} -E copy ${ZUMBO_FONT_LICENCE} ${ZUMBO_BUILT_ASSETS}/fonts/CherryBomb-OFL.txt)
  list(APPEND zumbo_asset_files ${ZUMBO_FONT_FILE} ${ZUMBO_FONT_LICENCE})
else()
  message(WARNING "display font missing (${ZUMBO_FONT_FILE}); run scripts/setup")
endif()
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

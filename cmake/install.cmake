# `cmake --install` lays the game out as a desktop expects: the program in bin/, what it loads in
# share/zumbo/assets (cmake/install_dirs.cmake), the menu entry, its icons, the software-centre
# description and the manual page in their standard places.

install(TARGETS zumbo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ZUMBO_BUILT_ASSETS}/ DESTINATION ${ZUMBO_INSTALL_DATADIR}/assets
  PATTERN ".copied" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.zumbo.Zumbo.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.zumbo.Zumbo.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/packaging/icons/hicolor
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/art/icon/org.zumbo.Zumbo.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zumbo.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

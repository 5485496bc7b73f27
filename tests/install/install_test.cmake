# Installs the built game into a temporary prefix and checks what a desktop needs is there.
set(prefix ${BUILD_DIR}/install-test)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

# Where the build was told to put them (a distribution may move them).
set(files ${BINDIR}/zumbo ${DATADIR}/assets/images/ball.png ${DATADIR}/assets/LICENSE)
if(BUNDLE_FONTS)
  foreach(font CherryBomb-Regular.otf DejaVuSans.ttf DejaVuSans-Bold.ttf)
    list(APPEND files ${DATADIR}/assets/fonts/${font})
  endforeach()
endif()
foreach(file ${files}
    share/applications/org.zumbo.Zumbo.desktop
    share/metainfo/org.zumbo.Zumbo.metainfo.xml
    share/icons/hicolor/48x48/apps/org.zumbo.Zumbo.png
    share/icons/hicolor/256x256/apps/org.zumbo.Zumbo.png
    share/icons/hicolor/scalable/apps/org.zumbo.Zumbo.svg
    share/man/man6/zumbo.6)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# Started from another folder, with no flags, the program finds its assets beside it.
set(picture ${prefix}/first-frame.png)
execute_process(COMMAND ${prefix}/${BINDIR}/zumbo --documents ${prefix}/documents --screenshot ${picture}
  WORKING_DIRECTORY ${prefix}/share RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS ${picture})
  message(FATAL_ERROR "the installed game did not draw its first frame (${result})")
endif()

find_program(DESKTOP_VALIDATE desktop-file-validate)
if(DESKTOP_VALIDATE)
  execute_process(COMMAND ${DESKTOP_VALIDATE} ${prefix}/share/applications/org.zumbo.Zumbo.desktop
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the menu entry does not validate")
  endif()
endif()
find_program(APPSTREAM_VALIDATE appstreamcli)
if(APPSTREAM_VALIDATE)
  execute_process(COMMAND ${APPSTREAM_VALIDATE} validate --no-net
    ${prefix}/share/metainfo/org.zumbo.Zumbo.metainfo.xml RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the software-centre description does not validate")
  endif()
endif()
file(REMOVE_RECURSE ${prefix})

# Installation (GNUInstallDirs) and the Debian package (CPack, DEB).
# Installed, the programs find their data in ../share/ksw410 beside them, and everything they write
# goes to the user's data folder (see DataFolders).
include(GNUInstallDirs)
set(KSW_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS ksw410 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The printing module, private to the program (see PrintingOnDemand).
install(TARGETS ksw410-printing LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/ksw410/plugins)
if(TARGET ksw410-tool)
  install(TARGETS ksw410-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The Data folder is where a portable copy writes its store: an installation has none.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ksw410
  PATTERN Data EXCLUDE PATTERN .keep EXCLUDE)
install(FILES ${KSW_PACKAGING}/ksw410.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KSW_PACKAGING}/io.github.kest.ksw410.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 32 48 64 128 256)
  install(FILES ${KSW_PACKAGING}/icons/ksw410-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ksw410.png)
endforeach()
install(FILES ${KSW_PACKAGING}/icons/ksw410.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages and the Debian changelog go compressed, as Debian keeps them (-n: the same bytes on
# every build).
set(KSW_GZ_DIR ${CMAKE_BINARY_DIR}/packaging)
set(KSW_GZ_FILES)
foreach(file IN ITEMS ksw410.1 ksw410-tool.1 changelog)
  add_custom_command(OUTPUT ${KSW_GZ_DIR}/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KSW_GZ_DIR}
    COMMAND gzip -9n -c ${KSW_PACKAGING}/${file} > ${KSW_GZ_DIR}/${file}.gz
    DEPENDS ${KSW_PACKAGING}/${file} VERBATIM)
  list(APPEND KSW_GZ_FILES ${KSW_GZ_DIR}/${file}.gz)
endforeach()
add_custom_target(packagedocs ALL DEPENDS ${KSW_GZ_FILES})
install(FILES ${KSW_GZ_DIR}/ksw410.1.gz ${KSW_GZ_DIR}/ksw410-tool.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${KSW_PACKAGING}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The package is native (no Debian revision): its changelog is changelog.gz.
install(FILES ${KSW_GZ_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ksw410)
set(CPACK_PACKAGE_VENDOR Kest)
set(CPACK_PACKAGE_CONTACT "Kest <support@kest.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration program of the KSW410 satellite head-end converter")
set(CPACK_PACKAGE_DESCRIPTION
  "Plans the channels of the KSW410 satellite head-end converter: the\n\
satellites and bands on its four LNB inputs, the working mode, the frequency\n\
raster and the transponder of each of its nine output channels. Writes and\n\
reads the device data file with which the converter is programmed, keeps\n\
projects, edits satellite lists and frequency rasters, and exports or prints\n\
the channel list. With ksw410-tool, its command-line companion.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/kest/ksw410")
include(CPack)

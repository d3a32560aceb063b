# Installation and the Debian package. The program finds datfiles/, icons/,
# hilfe/ and beispiele/ in share/vexolab beside its bin folder (see
# app/programmordner.h).
include(GNUInstallDirs)
install(TARGETS vexolab RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY resources/datfiles resources/icons resources/hilfe resources/beispiele
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vexolab)
install(FILES packaging/vexolab.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/vexolab-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME vexolab.xml)
install(FILES packaging/vexolab.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexolab)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "VEXOLAB")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Messwerte erfassen, einlesen und auswerten (Chemieunterricht)")
set(CPACK_PACKAGE_CONTACT "VEXOLAB <vexolab@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The run-time packages only: dpkg-shlibdeps (dpkg-dev) names the packages
# of the libraries the program links, with their versions; the German Qt
# translations it loads at run time and the SVG module are added by hand
# (the latter so that the package names it also where shlibdeps is off),
# and so is libsigrok, which drives the meters that the built-in protocols
# do not know.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qttranslations5-l10n, libqt5svg5, libsigrok4")
set(CPACK_STRIP_FILES ON)
include(CPack)

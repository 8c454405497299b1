# The Debian package (cpack -G DEB, run by scripts/package on a Release build).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qolmax)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "qolmax developers <qolmax@zelvantic.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "network set-up utility for Varda network printers")
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/debian/description CPACK_PACKAGE_DESCRIPTION)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zelvantic.com/qolmax")
# Library dependencies come from the binaries (dpkg-shlibdeps); the Qt
# plug-ins the program loads at run time are named here: the SVG icons, the
# help's SQLite database, and the MIME database that names the browser.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libqt6sql6-sqlite, shared-mime-info, adduser")
# Wayland desktops run it natively with the Wayland platform plug-in; X11
# needs nothing more. The fonts show the Japanese, Chinese and Korean texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-noto-cjk | fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/conffiles
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/postinst
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

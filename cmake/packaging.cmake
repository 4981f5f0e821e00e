# `cpack -G DEB` in the build folder makes a Debian package of what
# `cmake --install` installs, into /usr.
set(CPACK_PACKAGE_NAME zrprog)
set(CPACK_PACKAGE_VENDOR "The ZR-40 Memory Programmer developers")
set(CPACK_PACKAGE_CONTACT "The ZR-40 Memory Programmer developers <zrprog@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Memory programmer for the ZR-40 handheld radio")
set(CPACK_PACKAGE_DESCRIPTION
  "Reads the memory of a ZR-40 handheld FM transceiver over a serial cable, edits\nits channels, banks, set-mode options and DTMF memories, keeps them in data\nfiles and writes them back into the radio. Includes the command-line tool zrtool.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binaries themselves; Qt's window-system plugin
# and a platform theme (for the desktop's own file dialogs) are loaded at run
# time, so no library names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-xdgdesktopportal-platformtheme | qt6-gtk-platformtheme")
set(CPACK_GENERATOR DEB)
include(CPack)

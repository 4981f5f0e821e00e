# `cpack -G DEB` in the build folder makes a Debian package of what
# `cmake --install` installs, into /usr.
set(CPACK_PACKAGE_NAME zrprog)
set(CPACK_PACKAGE_VENDOR "The ZR-40 Memory Programmer developers")
set(CPACK_PACKAGE_CONTACT "The ZR-40 Memory Programmer developers <zrprog@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Memory programmer for the ZR-40 handheld radio")
# Debian shows the long description as it stands: lines of at most 80
# columns, the leading blank included.
set(CPACK_PACKAGE_DESCRIPTION
  "Reads the memory of a ZR-40 handheld FM transceiver over a serial\n\
cable, edits its channels, banks, set-mode options and DTMF memories,\n\
keeps them in data files and writes them back into the radio.\n\
Includes the command-line tool zrtool.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binaries themselves. Qt's window-system
# plugins and platform theme are loaded at run time, so no library names
# them: Qt loads the GTK 3 theme (the desktop's own file dialogs) on GNOME,
# Xfce and the like, the portal theme only inside a sandbox or when asked
# for; Wayland sessions need Qt's Wayland plugin, else the program runs
# through XWayland.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, qt6-gtk-platformtheme | qt6-xdgdesktopportal-platformtheme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_GENERATOR DEB)
include(CPack)

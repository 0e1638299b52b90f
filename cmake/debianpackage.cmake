# `cpack -G DEB` in a build folder makes tovanel_<version>-<revision>_<arch>.deb of what
# `cmake --install` puts in place, for /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovanel)
set(CPACK_PACKAGE_VENDOR "The Tovanel developers")
set(CPACK_PACKAGE_CONTACT "The Tovanel developers <tovanel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quick plain-text notes in the system tray")
# Lines of at most 80 columns, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION "A scratch pad of quick notes in the system tray: a click on its icon or
a shortcut opens a small panel of notes shown as coloured tabs, saved as you
type. Closed notes go to an archive that can reopen them, and a find bar
searches every note at once.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/tovanel/tovanel)
# The libraries the binary links are computed; Qt loads the SVG support and the Wayland platform
# as plugins at run time (without the latter a Wayland session runs Tovanel through Xwayland,
# where the tray's position is unknown).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-wayland")
# Qt's own catalogs, so the menus and dialogs Qt draws speak the user's language with Tovanel's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# Stripped as Debian strips: the debug symbols and the compiler's notes go.
set(CPACK_TOVANEL_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/stripforpackage.cmake)
include(CPack)

# `cpack -G DEB` in a build folder makes tovanel_<version>_<arch>.deb of what `cmake --install`
# puts in place, for /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovanel)
set(CPACK_PACKAGE_VENDOR "The Tovanel developers")
set(CPACK_PACKAGE_CONTACT "The Tovanel developers <tovanel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quick plain-text notes in the system tray")
set(CPACK_PACKAGE_DESCRIPTION "A scratch pad of quick notes in the system tray: a click on its \
icon or a shortcut opens a small panel of notes shown as coloured tabs, saved as you type.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries the binary links are computed; Qt loads the SVG support as a plugin at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
include(CPack)

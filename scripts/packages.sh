# Debian packages the build, the program and the tests need; sourced by the other scripts.
# The Wayland client library and protocols build the e2e helpers for the Wayland tray host, and
# with Qt's private GUI headers and KDE's protocols the placing of windows on Plasma's Wayland;
# DAMAGE and XTest the benchmark of showing the panel. Qt's linguist tools build the catalogs;
# qt6-translations-l10n holds Qt's own, loaded at start.
BUILD_PACKAGES=(cmake g++ pkg-config ninja-build qt6-base-dev qt6-svg-dev qt6-qpa-plugins
    libxcb1-dev libxcb-keysyms1-dev libx11-dev fonts-dejavu-core
    libxcb-damage0-dev libxcb-xtest0-dev
    libwayland-dev libwayland-bin wayland-protocols qt6-base-private-dev plasma-wayland-protocols
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# Tray hosts of the end-to-end tests: icewm (XEmbed); xfwm4 + xfce4-panel (StatusNotifierItem on
# X11); sway + waybar (StatusNotifierItem on Wayland, with qt6-wayland, wtype, grim, wl-clipboard);
# GNOME Shell with its AppIndicator extension (nested on Xvfb; gdbus from libglib2.0-bin); KDE
# Plasma on X11 (kwin_x11, plasmashell, kded5 for the watcher) and on Wayland (kwin_wayland, and
# qtwayland5 for Plasma's own Qt 5 programs).
# The package checks need desktop-file-utils, appstream, dpkg-dev and lintian; clang and its
# runtimes build the sanitizer suite and the fuzzer (scripts/test). The accessibility tests run
# their own AT-SPI bus (at-spi2-core) and drive the program through pyatspi; locales builds a
# German locale of their own for the start in German; syncthing the tests of a synced data folder.
TEST_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick icewm xcompmgr
    dbus-daemon dbus-bin procps python3 xfce4-panel xfwm4
    sway waybar qt6-wayland wtype grim wl-clipboard
    gnome-shell gnome-shell-extension-appindicator libglib2.0-bin
    plasma-workspace plasma-desktop kwin-x11 kwin-wayland qtwayland5 breeze plasma-framework
    xdg-desktop-portal
    desktop-file-utils appstream dpkg-dev file lintian clang libclang-rt-14-dev
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0 locales syncthing)

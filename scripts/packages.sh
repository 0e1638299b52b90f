# Debian packages the build, the program and the tests need; sourced by the other scripts.
BUILD_PACKAGES=(cmake g++ pkg-config ninja-build qt6-base-dev qt6-svg-dev qt6-qpa-plugins
    libxcb1-dev libxcb-keysyms1-dev libx11-dev fonts-dejavu-core)
# clang and its runtimes build the sanitizer suite and the fuzzer (scripts/test).
TEST_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick icewm xcompmgr
    desktop-file-utils appstream dpkg-dev file clang libclang-rt-14-dev)

# The Debian package of what cmake/Install.cmake lays out (scripts/package builds it, with
# the program in /usr/games and its data in /usr/share/games as Debian wants of games). The
# libraries the game links come from dpkg-shlibdeps; what it opens at run time is named here:
# GL and EGL through libepoxy, Mesa's drivers for the software renderer, the Noto fonts
# through fontconfig.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bottle-party)
set(CPACK_PACKAGE_VENDOR "The Bottle Party studio")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait party game round a spinning bottle")
set(CPACK_PACKAGE_DESCRIPTION
    "You and four to nine computer opponents stand round a bottle; whoever it
points at shoots while the others run for the finish line. The last one
standing wins the tournament. Between the shooting rounds come football, golf,
pilates and egg-throwing minigames; money unlocks weapons and outfits, and
progress is saved.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Bottle Party studio <studio@bottleparty.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri, libegl-mesa0, fonts-noto-core, fonts-noto-cjk")
# The balancing report draws its charts with this PLplot driver; without it, numbers only.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "plplot-driver-cairo")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# Debian package of the editor and its tools: scripts/package builds it from a
# clean Release build with the distribution's hardening flags.

# The package's history must name the version the programs report.
file(STRINGS ${PROJECT_SOURCE_DIR}/res/debian/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^tolvarin \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "res/debian/changelog does not begin with version ${PROJECT_VERSION}")
endif()

# Debian keeps documentation compressed, without time stamps.
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
    COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/res/debian/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/res/debian/changelog
    VERBATIM)
add_custom_target(changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/res/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/res/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tolvarin)

set(CPACK_PACKAGE_NAME tolvarin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Arvenic")
set(CPACK_PACKAGE_CONTACT "Arvenic <support@arvenic.invalid>")
# In English, as Debian's package descriptions are; the program itself speaks German or English.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration editor for the Tolvarin intercom")
# CPack puts the summary before it as the synopsis.
set(CPACK_PACKAGE_DESCRIPTION [[Tolvarin edits the configuration of the Tolvarin video intercom
(cameras, alarm inputs, buttons, relays, audio, screen text and camera
control) on clear pages, saves it as a .tvc file, reads and writes it over
the serial port and prints it. Its windows and messages are in German or
English.

The package also holds the command-line program tolvarin-cli, which edits,
compares, transfers and prints configurations as PDF without a window, and
the unit simulator tolvarin-sim for tests and training.]])
set(CPACK_PACKAGE_INSTALL_DIRECTORY tolvarin)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://arvenic.invalid/tolvarin")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries dpkg-shlibdeps finds: the window system's Qt plugins,
# and the fonts the report is laid out for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# The desktop database and the MIME cache follow through dpkg's triggers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Every installed program and module, whatever its name.
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianStrip.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

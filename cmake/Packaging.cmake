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
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Konfigurationseditor für die Tolvarin-Sprechanlage")
# CPack puts the summary before it as the synopsis.
set(CPACK_PACKAGE_DESCRIPTION [[Tolvarin bearbeitet die Konfiguration der Tolvarin-Videosprechanlage
(Kameras, Alarmeingänge, Taster, Relais, Audio, Bildschirmtext und
Kamerasteuerung) auf übersichtlichen Seiten, speichert sie als .tvc-Datei,
liest und schreibt sie über die serielle Schnittstelle und druckt sie.

Das Paket enthält außerdem das Kommandozeilenprogramm tolvarin-cli, das
Konfigurationen ohne Fenster bearbeitet, vergleicht, überträgt und als PDF
ausgibt, und den Gerätesimulator tolvarin-sim für Tests und Schulungen.]])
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

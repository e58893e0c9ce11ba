# Debian package of the editor and its tools: cpack -G DEB in the build directory.
set(CPACK_PACKAGE_NAME tolvarin)
set(CPACK_PACKAGE_VENDOR "Arvenic")
set(CPACK_PACKAGE_CONTACT "Arvenic <support@arvenic.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Konfigurationseditor für die Tolvarin-Sprechanlage")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tolvarin)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The desktop database and the MIME cache follow through dpkg's triggers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

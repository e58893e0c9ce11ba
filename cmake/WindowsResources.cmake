# The Windows programs carry the version record as a VERSIONINFO resource,
# with the program icon, filled from the same values as the record elsewhere.
# The .ico files are made from the icons beside them (16 to 128 pixels):
#   convert tolvarin-{16,32,48,64,128}.png tolvarin.ico
#   rsvg-convert -w N -h N application-x-tolvarin-document.svg, then convert as above
set(TOLVARIN_ICON ${PROJECT_SOURCE_DIR}/res/icons/tolvarin.ico)
set(TOLVARIN_DOCUMENT_ICON ${PROJECT_SOURCE_DIR}/res/icons/tolvarin-document.ico)
# windres reads the file as UTF-8 (the copyright sign).
string(APPEND CMAKE_RC_FLAGS " -c 65001")
string(REPLACE "\"" "\"\"" TOLVARIN_LEGAL_COPYRIGHT_RC "${TOLVARIN_LEGAL_COPYRIGHT}")

# Adds the resource to target, with the file's name and description.
# INTERFACE: every program that links target gets it (the window's tests read
# the program's version texts from their own file, as the program does).
function(tolvarin_version_resource target scope internal_name description)
    set(TOLVARIN_INTERNAL_NAME ${internal_name})
    set(TOLVARIN_FILE_DESCRIPTION "${description}")
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${internal_name}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/tolvarin.rc.in ${rc} @ONLY)
    target_sources(${target} ${scope} ${rc})
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${TOLVARIN_ICON};${TOLVARIN_DOCUMENT_ICON}")
endfunction()

# The user manual: doc/manual/{de,en}/*.md to HTML with the screenshots of the
# windows this build makes, into manual/ of the build tree (where the program
# finds it when run from there) and /usr/share/doc/tolvarin/manual/.
find_program(CMARK_GFM_PROGRAM cmark-gfm)
if(NOT CMARK_GFM_PROGRAM)
    message(FATAL_ERROR "cmark-gfm not found: scripts/setup installs it")
endif()

set(manual_source ${PROJECT_SOURCE_DIR}/doc/manual)
set(manual_out ${TOLVARIN_MANUAL_BUILD_DIR})
set(TOLVARIN_SCREENSHOTS main-window page-alarm setup compare series search preview)

set(manual_outputs ${manual_out}/manual.css)
add_custom_command(
    OUTPUT ${manual_out}/manual.css
    COMMAND ${CMAKE_COMMAND} -E copy ${manual_source}/manual.css ${manual_out}/manual.css
    DEPENDS ${manual_source}/manual.css
    VERBATIM)
# The window on Windows, taken under wine (scripts/windows-screenshot): no
# build here can take it, so it is kept with the manual's source.
foreach(language de en)
    set(picture ${manual_out}/${language}/images/windows-main-window.png)
    add_custom_command(
        OUTPUT ${picture}
        COMMAND ${CMAKE_COMMAND} -E copy ${manual_source}/windows-main-window.png ${picture}
        DEPENDS ${manual_source}/windows-main-window.png
        VERBATIM)
    list(APPEND manual_outputs ${picture})
endforeach()

set(screenshots)
foreach(language de en)
    foreach(name ${TOLVARIN_SCREENSHOTS})
        list(APPEND screenshots ${manual_out}/${language}/images/${name}.png)
    endforeach()
endforeach()
# Made anew whenever the windows' code changes, so that no older window shows.
# A cross build cannot run its own helper: it takes the native build's
# (TOLVARIN_SCREENSHOT_HELPER, the windows are the same), or leaves them out.
set(TOLVARIN_SCREENSHOT_HELPER "" CACHE FILEPATH
    "tolvarin-screenshots of a native build of this source, for a cross build's manual")
if(NOT CMAKE_CROSSCOMPILING)
    add_custom_command(
        OUTPUT ${screenshots}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/screenshots $<TARGET_FILE:tolvarin-screenshots> ${manual_out}
        DEPENDS tolvarin-screenshots ${PROJECT_SOURCE_DIR}/scripts/screenshots
        COMMENT "Screenshots for the manual"
        VERBATIM)
    list(APPEND manual_outputs ${screenshots})
elseif(TOLVARIN_SCREENSHOT_HELPER)
    add_custom_command(
        OUTPUT ${screenshots}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/screenshots ${TOLVARIN_SCREENSHOT_HELPER} ${manual_out}
        DEPENDS ${TOLVARIN_SCREENSHOT_HELPER} ${PROJECT_SOURCE_DIR}/scripts/screenshots
        COMMENT "Screenshots for the manual, from the native build"
        VERBATIM)
    list(APPEND manual_outputs ${screenshots})
endif()

foreach(language de en)
    # A chapter added to the folder joins at the next build.
    file(GLOB pages CONFIGURE_DEPENDS ${manual_source}/${language}/*.md)
    foreach(page ${pages})
        get_filename_component(name ${page} NAME_WE)
        set(html ${manual_out}/${language}/${name}.html)
        add_custom_command(
            OUTPUT ${html}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${manual_out}/${language}
            COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/manual.py ${CMARK_GFM_PROGRAM} ${page} ${html}
                    ${PROJECT_VERSION}
            DEPENDS ${page} ${PROJECT_SOURCE_DIR}/cmake/manual.py
            COMMENT "Manual ${language}/${name}.html"
            VERBATIM)
        list(APPEND manual_outputs ${html})
    endforeach()
endforeach()
add_custom_target(manual ALL DEPENDS ${manual_outputs})

install(DIRECTORY ${manual_out}/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/manual
        FILES_MATCHING PATTERN "*.html" PATTERN "*.css" PATTERN "*.png")
if(NOT WIN32)
    # Registered with the desktop's documentation browsers (doc-base), per language.
    set(manual_dir ${CMAKE_INSTALL_FULL_DOCDIR}/manual)
    foreach(language en de)
        if(language STREQUAL "en")
            set(title "Tolvarin manual")
            set(abstract "How to use the Tolvarin configuration editor, its command-line tool tolvarin-cli and the unit simulator tolvarin-sim.")
        else()
            set(title "Tolvarin-Handbuch (deutsch)")
            set(abstract "Wie der Konfigurationseditor Tolvarin, das Kommandozeilenprogramm tolvarin-cli und der Gerätesimulator tolvarin-sim benutzt werden.")
        endif()
        configure_file(${PROJECT_SOURCE_DIR}/res/debian/doc-base.in ${PROJECT_BINARY_DIR}/doc-base/tolvarin-manual-${language} @ONLY)
        install(FILES ${PROJECT_BINARY_DIR}/doc-base/tolvarin-manual-${language} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base)
    endforeach()
endif()

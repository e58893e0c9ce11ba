# Manual pages, section 1, gzipped as Debian wants them: English from
# res/man/en/*.md as the base, German from res/man/*.md beside it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(GZIP_PROGRAM gzip REQUIRED)

set(TOLVARIN_MANPAGES tolvarin tolvarin-cli tolvarin-sim)
set(manpage_outputs)
foreach(language en de)
    if(language STREQUAL "en")
        set(source_dir ${PROJECT_SOURCE_DIR}/res/man/en)
        set(install_dir ${CMAKE_INSTALL_MANDIR}/man1)
    else()
        set(source_dir ${PROJECT_SOURCE_DIR}/res/man)
        set(install_dir ${CMAKE_INSTALL_MANDIR}/de/man1)
    endif()
    foreach(page ${TOLVARIN_MANPAGES})
        set(source ${source_dir}/${page}.1.md)
        set(roff ${PROJECT_BINARY_DIR}/man/${language}/${page}.1)
        add_custom_command(
            OUTPUT ${roff}.gz
            COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man/${language}
            COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/manpage.py ${source} ${roff} ${PROJECT_VERSION}
            COMMAND ${GZIP_PROGRAM} -9nf ${roff}
            DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/manpage.py
            COMMENT "Manual page ${page}(1), ${language}"
            VERBATIM)
        list(APPEND manpage_outputs ${roff}.gz)
        if(NOT WIN32)
            install(FILES ${roff}.gz DESTINATION ${install_dir})
        endif()
    endforeach()
endforeach()
add_custom_target(manpages ALL DEPENDS ${manpage_outputs})

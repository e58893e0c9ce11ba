# German manual pages, section 1, from res/man/*.md, gzipped as Debian wants them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(GZIP_PROGRAM gzip REQUIRED)

set(TOLVARIN_MANPAGES tolvarin tolvarin-cli tolvarin-sim)
set(manpage_outputs)
foreach(page ${TOLVARIN_MANPAGES})
    set(source ${PROJECT_SOURCE_DIR}/res/man/${page}.1.md)
    set(roff ${PROJECT_BINARY_DIR}/man/${page}.1)
    add_custom_command(
        OUTPUT ${roff}.gz
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/manpage.py ${source} ${roff} ${PROJECT_VERSION}
        COMMAND ${GZIP_PROGRAM} -9nf ${roff}
        DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/manpage.py
        COMMENT "Manual page ${page}(1)"
        VERBATIM)
    list(APPEND manpage_outputs ${roff}.gz)
    install(FILES ${roff}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(manpages ALL DEPENDS ${manpage_outputs})

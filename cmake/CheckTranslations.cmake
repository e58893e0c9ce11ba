# Fails when the English catalogue is stale or incomplete: lupdate, run on a
# copy with the build's sources and options, must change nothing, and every
# message must carry a finished translation.
#   cmake -DLUPDATE=... -DTS_FILE=... -DSOURCES_LIST=... -DOPTIONS=... -DWORK_DIR=... -P CheckTranslations.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(name ${TS_FILE} NAME)
set(copy ${WORK_DIR}/${name})
file(COPY_FILE ${TS_FILE} ${copy})
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND ${LUPDATE} ${options} @${SOURCES_LIST} -ts ${copy}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
file(READ ${TS_FILE} committed)
file(READ ${copy} current)
if(NOT committed STREQUAL current)
    execute_process(COMMAND diff -u ${TS_FILE} ${copy})
    message(FATAL_ERROR "${TS_FILE} is stale: build the target update_translations and translate what is new.")
endif()
# Also an empty translation: lrelease would show the German text.
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*(<(extra)?comment>[^<]*</(extra)?comment>[ \n]*)*<translation( type=\"(unfinished|vanished|obsolete)\")?>(</translation>)?"
       candidates "${current}")
set(open "")
foreach(entry IN LISTS candidates)
    if(entry MATCHES "type=|</translation>$")
        list(APPEND open "${entry}")
    endif()
endforeach()
list(LENGTH open count)
if(count GREATER 0)
    string(REPLACE ";" "\n" open "${open}")
    message(FATAL_ERROR "${count} texts lack a finished English translation:\n${open}")
endif()

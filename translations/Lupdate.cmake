# Runs lupdate over each program's sources and the texts the build wrote for it:
#   cmake -DSETTINGS=<catalogues.cmake> -DMODE=update -P Lupdate.cmake
#       brings the catalogues in the repository up to date (texts gone from the sources leave them)
#   cmake -DSETTINGS=<catalogues.cmake> -DMODE=check -DWORK_DIR=<folder> -P Lupdate.cmake
#       updates copies in WORK_DIR and fails when any catalogue holds a text that is untranslated,
#       unfinished, or no longer in the sources (vanished)
# SETTINGS sets LUPDATE, CATALOGUE_DIR, PROGRAMS and SOURCES_<program>.
include("${SETTINGS}")
if(NOT MODE MATCHES "^(update|check)$")
    message(FATAL_ERROR "MODE must be update or check")
endif()

# The source texts of the messages in `content` that `pattern` matches, one per line.
function(offending_texts content pattern variable)
    set(found "")
    string(REGEX MATCHALL "<message[^>]*>([^<]|<[^/]|</[^m])*</message>" messages "${content}")
    foreach(message IN LISTS messages)
        if(message MATCHES "${pattern}")
            string(REGEX MATCH "<source>[^<]*</source>" source "${message}")
            string(REGEX REPLACE "</?source>" "" source "${source}")
            string(REPLACE "\n" "\\n" source "${source}")
            string(APPEND found "        ${source}\n")
        endif()
    endforeach()
    set(${variable} "${found}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "check")
    file(REMOVE_RECURSE "${WORK_DIR}")
    file(MAKE_DIRECTORY "${WORK_DIR}")
endif()
set(failed "")
foreach(program IN LISTS PROGRAMS)
    file(GLOB catalogues "${CATALOGUE_DIR}/${program}_*.ts")
    foreach(catalogue IN LISTS catalogues)
        get_filename_component(name "${catalogue}" NAME)
        set(options -locations none)
        if(name MATCHES "_en\\.ts$")
            list(APPEND options -pluralonly) # English needs only its plural forms
        endif()
        if(MODE STREQUAL "update")
            execute_process(COMMAND "${LUPDATE}" ${options} -no-obsolete ${SOURCES_${program}}
                                    -ts "${catalogue}"
                            RESULT_VARIABLE status)
            if(NOT status EQUAL 0)
                message(FATAL_ERROR "lupdate failed on ${name}")
            endif()
            continue()
        endif()

        file(COPY "${catalogue}" DESTINATION "${WORK_DIR}")
        execute_process(COMMAND "${LUPDATE}" ${options} ${SOURCES_${program}}
                                -ts "${WORK_DIR}/${name}"
                        RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "lupdate failed on ${name}")
        endif()
        file(READ "${WORK_DIR}/${name}" content)
        offending_texts("${content}" "type=\"unfinished\"" unfinished)
        offending_texts("${content}" "type=\"(vanished|obsolete)\"" vanished)
        offending_texts("${content}"
                        "<translation></translation>|<numerusform></numerusform>" untranslated)
        foreach(kind IN ITEMS unfinished vanished untranslated)
            if(NOT "${${kind}}" STREQUAL "")
                string(APPEND failed "${name}: ${kind}:\n${${kind}}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(NOT failed STREQUAL "")
    message(FATAL_ERROR "Catalogues that are not complete (run ninja tallimo_lupdate, then "
                        "translate in Qt Linguist):\n${failed}")
endif()

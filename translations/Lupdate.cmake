# Runs lupdate over each program's sources and the texts the build wrote for it:
#   cmake -DSETTINGS=<catalogues.cmake> -DMODE=update -P Lupdate.cmake
#       brings the catalogues in the repository up to date (texts gone from the sources leave them)
#   cmake -DSETTINGS=<catalogues.cmake> -DMODE=check -DWORK_DIR=<folder> -P Lupdate.cmake
#       updates copies in WORK_DIR and fails when any catalogue holds a text that is untranslated,
#       unfinished, or no longer in the sources (vanished), and when a text would be looked up
#       under another context than the one lupdate files it under (see lookup_faults below)
# The catalogues are <program>_<language>.ts for every language of LANGUAGES (the build's
# TALLIMO_LANGUAGES), and <program>_en.ts where a program has English plural forms. The update
# creates the catalogues of a language just added to LANGUAGES; the check fails on a missing one.
# SETTINGS sets LUPDATE, CATALOGUE_DIR, PROGRAMS, LANGUAGES, SOURCES_<program> and INCLUDE_DIRS (where the
# sources' #include "folder/Header.h" lines start, so that lupdate knows each class's namespace).
cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...)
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

set(include_options)
foreach(folder IN LISTS INCLUDE_DIRS)
    list(APPEND include_options "-I${folder}")
endforeach()

# A text is shown translated only when the code asks for it under the context lupdate filed it
# under. lupdate says where it had to guess (`warnings`, its error output): a tr() of a class it
# cannot find gets a context the running program never asks for, and a tr() outside a Q_OBJECT
# class gets the enclosing namespace, right only when that tr() is a helper asking under that
# namespace. A context written out in the code, QCoreApplication::translate("Context", text),
# must be one the catalogue has: a context no catalogue has means a text nobody translated.
function(lookup_faults program warnings catalogue_content variable)
    set(found "")
    string(REPLACE "\n" ";" lines "${warnings}")
    foreach(line IN LISTS lines)
        if(line STREQUAL "")
            continue()
        endif()
        if(line MATCHES "^(.+):[0-9]+: Class '([^']+)' lacks Q_OBJECT macro$")
            set(file "${CMAKE_MATCH_1}")
            set(context "${CMAKE_MATCH_2}")
            file(READ "${file}" code)
            string(REGEX REPLACE "[][.*+?^$()|\\]" "\\\\\\0" quoted "${context}")
            if(code MATCHES "(QString tr\\(|auto tr = )[^}]*translate\\(\"${quoted}\"")
                continue()
            endif()
            string(APPEND found "        ${line}: the code asks under another context\n")
        else()
            string(APPEND found "        ${line}\n")
        endif()
    endforeach()
    string(REGEX MATCHALL "<name>[^<]*</name>" names "${catalogue_content}")
    set(sources)
    foreach(place IN LISTS SOURCES_${program})
        if(IS_DIRECTORY "${place}")
            file(GLOB_RECURSE files "${place}/*.cpp" "${place}/*.h")
            list(APPEND sources ${files})
        else()
            list(APPEND sources "${place}")
        endif()
    endforeach()
    foreach(file IN LISTS sources)
        file(READ "${file}" code)
        string(REGEX MATCHALL "translate\\([ \n]*\"[^\"]+\"" calls "${code}")
        foreach(call IN LISTS calls)
            string(REGEX REPLACE "^translate\\([ \n]*\"" "" context "${call}")
            string(REGEX REPLACE "\"$" "" context "${context}")
            if(NOT "<name>${context}</name>" IN_LIST names)
                string(APPEND found "        ${file}: asks under \"${context}\", which the "
                                    "catalogue does not have\n")
            endif()
        endforeach()
    endforeach()
    set(${variable} "${found}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "check")
    file(REMOVE_RECURSE "${WORK_DIR}")
    file(MAKE_DIRECTORY "${WORK_DIR}")
endif()
set(failed "")
foreach(program IN LISTS PROGRAMS)
    set(catalogues)
    if(EXISTS "${CATALOGUE_DIR}/${program}_en.ts")
        list(APPEND catalogues "${CATALOGUE_DIR}/${program}_en.ts")
    endif()
    foreach(language IN LISTS LANGUAGES)
        set(catalogue "${CATALOGUE_DIR}/${program}_${language}.ts")
        if(NOT EXISTS "${catalogue}" AND MODE STREQUAL "check")
            string(APPEND failed "${program}_${language}.ts: missing (run ninja tallimo_lupdate)\n")
            continue()
        endif()
        list(APPEND catalogues "${catalogue}")
    endforeach()
    foreach(catalogue IN LISTS catalogues)
        get_filename_component(name "${catalogue}" NAME)
        string(REGEX REPLACE "^.*_([a-z][a-z][a-z]?(_[A-Z][A-Z])?)\\.ts$" "\\1" language "${name}")
        set(options -silent -locations none -source-language en -target-language ${language})
        if(language STREQUAL "en")
            list(APPEND options -pluralonly) # English needs only its plural forms
        endif()
        if(MODE STREQUAL "update")
            execute_process(COMMAND "${LUPDATE}" ${options} ${include_options} -no-obsolete
                                    ${SOURCES_${program}}
                                    -ts "${catalogue}"
                            RESULT_VARIABLE status)
            if(NOT status EQUAL 0)
                message(FATAL_ERROR "lupdate failed on ${name}")
            endif()
            continue()
        endif()

        file(COPY "${catalogue}" DESTINATION "${WORK_DIR}")
        execute_process(COMMAND "${LUPDATE}" ${options} ${include_options} ${SOURCES_${program}}
                                -ts "${WORK_DIR}/${name}"
                        RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE warnings)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "lupdate failed on ${name}")
        endif()
        file(READ "${WORK_DIR}/${name}" content)
        offending_texts("${content}" "type=\"unfinished\"" unfinished)
        offending_texts("${content}" "type=\"(vanished|obsolete)\"" vanished)
        offending_texts("${content}"
                        "<translation></translation>|<numerusform></numerusform>" untranslated)
        set(looked_up_elsewhere "")
        if(NOT name MATCHES "_en\\.ts$")
            lookup_faults(${program} "${warnings}" "${content}" looked_up_elsewhere)
        endif()
        foreach(kind IN ITEMS unfinished vanished untranslated looked_up_elsewhere)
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

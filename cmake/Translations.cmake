# The catalogues: translations/<program>_<language>.ts, one per program and language, kept in the
# repository, are the only source of translated text; the build makes everything else from them.
# A <program>_en.ts holds only English plural forms (texts with %n).
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(TALLIMO_LANGUAGES de fr es uk)
set(TALLIMO_CATALOGUE_DIR "${PROJECT_SOURCE_DIR}/translations")
# Texts that are not C++, written by the build as QT_TRANSLATE_NOOP lines for lupdate.
set(TALLIMO_TEXTS_DIR "${CMAKE_BINARY_DIR}/translatable-texts")
file(MAKE_DIRECTORY "${TALLIMO_TEXTS_DIR}")
# The picture descriptions, written with the picture store.
set(TALLIMO_DESCRIPTION_TEXTS "${TALLIMO_TEXTS_DIR}/IllustrationDescriptions.cpp")
# The desktop entry and metainfo as configured in English, and as installed, in every language.
set(TALLIMO_DESKTOP_ENTRY "${CMAKE_BINARY_DIR}/packaging/${TALLIMO_APP_ID}.desktop")
set(TALLIMO_METAINFO "${CMAKE_BINARY_DIR}/packaging/${TALLIMO_APP_ID}.metainfo.xml")
set(TALLIMO_TRANSLATED_DESKTOP_ENTRY "${CMAKE_BINARY_DIR}/translated/${TALLIMO_APP_ID}.desktop")
set(TALLIMO_TRANSLATED_METAINFO "${CMAKE_BINARY_DIR}/translated/${TALLIMO_APP_ID}.metainfo.xml")

# tallimo_catalogues(<program> <variable>): the program's catalogues, English first if it has one.
function(tallimo_catalogues program variable)
    set(catalogues)
    foreach(language IN ITEMS en ${TALLIMO_LANGUAGES})
        if(EXISTS "${TALLIMO_CATALOGUE_DIR}/${program}_${language}.ts")
            list(APPEND catalogues "${TALLIMO_CATALOGUE_DIR}/${program}_${language}.ts")
        endif()
    endforeach()
    set(${variable} ${catalogues} PARENT_SCOPE)
endfunction()

# tallimo_release_catalogues(<program> <folder> <variable>): builds each catalogue of the program
# into <folder>/<program>_<language>.qm; the variable lists them.
function(tallimo_release_catalogues program folder variable)
    tallimo_catalogues(${program} catalogues)
    tallimo_release_catalogues_of(built "${folder}" ${catalogues})
    set(${variable} ${built} PARENT_SCOPE)
endfunction()

# tallimo_release_catalogues_of(<variable> <folder> <catalogue.ts>...): the same for the files named.
function(tallimo_release_catalogues_of variable folder)
    set(catalogues ${ARGN})
    set(built)
    foreach(catalogue IN LISTS catalogues)
        get_filename_component(name "${catalogue}" NAME_WE)
        set(qm "${folder}/${name}.qm")
        add_custom_command(
            OUTPUT "${qm}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
            COMMAND Qt6::lrelease -silent "${catalogue}" -qm "${qm}"
            DEPENDS "${catalogue}"
            COMMENT "Building the catalogue ${name}.qm"
            VERBATIM)
        list(APPEND built "${qm}")
    endforeach()
    set(${variable} ${built} PARENT_SCOPE)
endfunction()

# tallimo_embed_catalogues(<target> <program> <folder>): builds the program's catalogues into
# <folder> and into <target> as the resources :/i18n/<program>_<language>.qm.
function(tallimo_embed_catalogues target program folder)
    tallimo_release_catalogues(${program} "${folder}" qms)
    foreach(qm IN LISTS qms)
        get_filename_component(name "${qm}" NAME)
        set_source_files_properties("${qm}" PROPERTIES QT_RESOURCE_ALIAS "${name}")
    endforeach()
    string(MAKE_C_IDENTIFIER "${program}_catalogues" resource_name)
    qt_add_resources(${target} ${resource_name} PREFIX /i18n FILES ${qms})
endfunction()

# tallimo_translate_file(<desktop-entry|metainfo> <in> <out> <program> <folder of its .qm files>):
# writes <in> again as <out> with its texts in every language (GenericName[de]=…, xml:lang="de").
function(tallimo_translate_file kind in out program qm_folder)
    set(languages)
    set(qms)
    foreach(language IN LISTS TALLIMO_LANGUAGES)
        list(APPEND languages "${language}=${qm_folder}/${program}_${language}.qm")
        list(APPEND qms "${qm_folder}/${program}_${language}.qm")
    endforeach()
    add_custom_command(
        OUTPUT "${out}"
        COMMAND tallimo_make_translated_files ${kind} "${in}" "${out}" ${languages}
        DEPENDS tallimo_make_translated_files "${in}" ${qms}
        COMMENT "Translating ${out}"
        VERBATIM)
endfunction()

# Each library hands its users a header root of its own, in the build folder, that holds only the
# library's own headers. A target therefore sees a header only by linking the library that owns
# it: a window folder cannot include another window folder's header, and a lower library cannot
# include an upper one, because neither root is on its include path.
#
# tallimo_export_headers(<target> [AT_ROOT] [HEADERS <header>...])
#   Exports, under <root>/<folder>/, the header beside each of the target's .cpp files (where there
#   is one) and every header listed, all relative to the current source folder. <folder> is the
#   current source folder's name, so "#include "drill/DrillWindow.h"" keeps working; AT_ROOT puts
#   the headers at the root itself (Marklo and the collector include theirs by name alone).
function(tallimo_export_headers target)
    cmake_parse_arguments(E "AT_ROOT" "" "HEADERS" ${ARGN})
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    if(E_AT_ROOT)
        set(folder "")
    endif()
    set(root "${CMAKE_BINARY_DIR}/header-roots/${target}")
    file(REMOVE_RECURSE "${root}")

    get_target_property(type ${target} TYPE)
    set(headers ${E_HEADERS})
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(sources ${target} SOURCES)
        foreach(source IN LISTS sources)
            if(source MATCHES "\\.cpp$")
                string(REGEX REPLACE "\\.cpp$" ".h" header "${source}")
                if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${header}")
                    list(APPEND headers "${header}")
                endif()
            endif()
        endforeach()
    endif()
    list(REMOVE_DUPLICATES headers)
    foreach(header IN LISTS headers)
        if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${header}")
            message(FATAL_ERROR "${target} exports ${header}, which is not in ${CMAKE_CURRENT_SOURCE_DIR}")
        endif()
        get_filename_component(name "${header}" NAME)
        set(link "${root}/${folder}/${name}")
        if(folder STREQUAL "")
            set(link "${root}/${name}")
        endif()
        get_filename_component(linkFolder "${link}" DIRECTORY)
        file(MAKE_DIRECTORY "${linkFolder}")
        file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${header}" "${link}" SYMBOLIC)
    endforeach()

    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE "${root}")
    else()
        target_include_directories(${target} PUBLIC "${root}")
    endif()
endfunction()

# tallimo_collect_under(<folder> <property> <variable>): a folder property that lists things, such
# as TESTS or BUILDSYSTEM_TARGETS, gathered from the folder and every folder below it.
function(tallimo_collect_under directory property variable)
    get_property(items DIRECTORY "${directory}" PROPERTY ${property})
    get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        tallimo_collect_under("${subdirectory}" ${property} found)
        list(APPEND items ${found})
    endforeach()
    set(${variable} ${items} PARENT_SCOPE)
endfunction()

# tallimo_schedule_test(<test>): how a test runs under `ctest -j`. Called at the end of the folder
# that adds the test (tests/CMakeLists.txt defers it from add_test), once its labels are set.
#
# Each test starts its own X server (Xvfb picks a free display), audio server (in a runtime folder
# of its own), PostgreSQL server (in a temporary folder, on a Unix socket only) and network
# namespaces (named after the script's process id), so most tests run side by side. What they do
# share gets a lock:
#   build_folder  the build folder itself: the include probes build targets in it, and the package
#                 check installs and packages from it;
#   classroom     the classroom loads (thirty machines' namespaces, bursts of reports that must
#                 arrive before a time-out), one at a time so that none starves another.
# The quick tests start first (a higher COST runs earlier); the end-to-end, package, PostgreSQL and
# soak tests come after them and carry the label "slow": `ctest -LE slow` is the quick loop.
function(tallimo_schedule_test test)
    get_test_property(${test} RUN_SERIAL serial)
    if(serial)
        return() # the suite's last test, tests/leftovers
    endif()
    get_test_property(${test} LABELS labels)
    if(NOT labels)
        set(labels "")
    endif()
    set(slow FALSE)
    foreach(label IN ITEMS e2e package postgresql)
        if(label IN_LIST labels)
            set(slow TRUE)
        endif()
    endforeach()
    if(test STREQUAL "SoakTest")
        set(slow TRUE)
    endif()
    if(slow)
        set_property(TEST ${test} APPEND PROPERTY LABELS slow)
        set_tests_properties(${test} PROPERTIES COST 1)
    else()
        set_tests_properties(${test} PROPERTIES COST 100)
    endif()
    if(test MATCHES "^e2e_(classroom_burst|marklo_classroom_burst|shared_database_once|collector_database_)")
        set_property(TEST ${test} APPEND PROPERTY RESOURCE_LOCK classroom)
    endif()
    if(test STREQUAL "packaging_install_and_package")
        set_property(TEST ${test} APPEND PROPERTY RESOURCE_LOCK build_folder)
    endif()
endfunction()

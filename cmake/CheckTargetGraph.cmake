# Checks the build's target graph against the layers written down in cmake/Layers.txt:
# no cycle anywhere, every library placed in a layer, and every link of a library pointing to a
# lower layer.
#
#   cmake -DLAYERS=<Layers.txt> -DGRAPH=<graph.dot> -P CheckTargetGraph.cmake
#       checks a graph that `cmake --graphviz` wrote;
#   cmake -DLAYERS=<Layers.txt> -DSOURCE=<tree> -DWORK=<folder> [-DOPTIONS=<-D...;...>] -P ...
#       first configures the tree into <folder> and writes its graph there.
cmake_minimum_required(VERSION 3.25)

if(DEFINED SOURCE)
    file(REMOVE_RECURSE "${WORK}")
    file(MAKE_DIRECTORY "${WORK}")
    # Only the project's own targets: the libraries it links from outside have no layer.
    file(WRITE "${WORK}/CMakeGraphVizOptions.cmake"
         "set(GRAPHVIZ_EXTERNAL_LIBS FALSE)\nset(GRAPHVIZ_GENERATE_PER_TARGET FALSE)\n"
         "set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)\n")
    set(GRAPH "${WORK}/targets.dot")
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${WORK}" -G Ninja ${OPTIONS}
                            "--graphviz=${GRAPH}"
                    RESULT_VARIABLE configured OUTPUT_VARIABLE log ERROR_VARIABLE log)
    if(NOT configured EQUAL 0)
        message(FATAL_ERROR "configuring ${SOURCE} failed:\n${log}")
    endif()
endif()

# layer_of_<target>: the layer's number, counted from 0 at the bottom; layer_name_<n>: its name.
file(STRINGS "${LAYERS}" layerLines)
set(layer 0)
foreach(line IN LISTS layerLines)
    if(line MATCHES "^[ \t]*(#|$)")
        continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" words "${line}")
    list(POP_FRONT words name)
    set(layer_name_${layer} "${name}")
    foreach(target IN LISTS words)
        if(DEFINED layer_of_${target})
            message(FATAL_ERROR "${LAYERS}: ${target} stands in two layers")
        endif()
        set(layer_of_${target} ${layer})
    endforeach()
    math(EXPR layer "${layer} + 1")
endforeach()

file(STRINGS "${GRAPH}" graphLines)
set(nodes "")
set(edges "") # "from>to" pairs of labels
foreach(line IN LISTS graphLines)
    if(line MATCHES "^[ \t]*\"(node[0-9]+)\" \\[ label = \"([^\"]+)\", shape = ([a-z]+)")
        set(label_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
        set(shape_${CMAKE_MATCH_2} "${CMAKE_MATCH_3}")
        list(APPEND nodes "${CMAKE_MATCH_2}")
    elseif(line MATCHES "^[ \t]*\"(node[0-9]+)\" -> \"(node[0-9]+)\"")
        list(APPEND edges "${label_${CMAKE_MATCH_1}}>${label_${CMAKE_MATCH_2}}")
    endif()
endforeach()
if(NOT nodes)
    message(FATAL_ERROR "${GRAPH} holds no targets")
endif()

set(faults "")
foreach(node IN LISTS nodes)
    # Executables (egg), custom targets (box) and object libraries (hexagon: the include probes)
    # stand above every layer; every other library has one.
    if(NOT shape_${node} MATCHES "^(egg|box|hexagon)$" AND NOT DEFINED layer_of_${node})
        list(APPEND faults "${node} is a library without a layer in ${LAYERS}")
    endif()
endforeach()
foreach(edge IN LISTS edges)
    string(REPLACE ">" ";" ends "${edge}")
    list(GET ends 0 from)
    list(GET ends 1 to)
    if(NOT DEFINED layer_of_${from} OR NOT DEFINED layer_of_${to})
        continue()
    endif()
    if(NOT layer_of_${to} LESS layer_of_${from})
        set(fromLayer ${layer_name_${layer_of_${from}}})
        set(toLayer ${layer_name_${layer_of_${to}}})
        list(APPEND faults "${from} -> ${to} does not link down (${fromLayer} to ${toLayer})")
    endif()
endforeach()

# A cycle is what stays after taking away, again and again, every target that links nothing left
# and every target that nothing left links.
set(left ${nodes})
set(remaining ${edges})
while(TRUE)
    set(linking "")
    set(linked "")
    foreach(edge IN LISTS remaining)
        string(REGEX MATCH "^[^>]*" from "${edge}")
        string(REGEX REPLACE "^[^>]*>" "" to "${edge}")
        list(APPEND linking "${from}")
        list(APPEND linked "${to}")
    endforeach()
    set(loose ${left})
    if(linking AND linked)
        set(sinks ${left})
        list(REMOVE_ITEM sinks ${linking})
        set(sources ${left})
        list(REMOVE_ITEM sources ${linked})
        set(loose ${sinks} ${sources})
    endif()
    if(NOT loose)
        break()
    endif()
    list(REMOVE_ITEM left ${loose})
    # Target names here hold letters, digits, "_" and "-" only, none of them special in a regex.
    foreach(node IN LISTS loose)
        list(FILTER remaining EXCLUDE REGEX "(^|>)${node}(>|$)")
    endforeach()
endwhile()
if(left)
    list(JOIN left ", " cycle)
    list(APPEND faults "a cycle runs through ${cycle}")
endif()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "The target graph breaks the layering:\n  ${text}")
endif()
list(LENGTH nodes count)
message(STATUS "The target graph (${count} targets) keeps the layering.")

# Checks that the library's layers point one way: a file may include files of
# its own layer and of the layers below it, never of a layer above.
#
#   cmake -DSRC_DIR=<folder holding core/, platform/, app/, ...> -P check_layers.cmake
#
# Layers, lowest first; a folder belongs to the first prefix that matches.
# A folder that matches no prefix fails the check, so a new top-level folder
# gets a place here before it can be built on.
cmake_minimum_required(VERSION 3.25)

if(NOT SRC_DIR OR NOT IS_DIRECTORY "${SRC_DIR}")
    message(FATAL_ERROR "check_layers: pass -DSRC_DIR=<source folder>")
endif()

set(layer_prefixes
    "core/"                 0
    "l10n/"                 0
    "platform/"             1
    "app/models/"           2
    "utilities/services/"   3
    "authentication/"       3
    "utilities/components/" 4
    "utilities/ai_text_box/" 4
    "features/"             4
    "app/"                  5
    "di/"                   5)
set(layer_names core platform app/models services features "app shell")

# Sets `out` to the layer of a path relative to SRC_DIR, or -1.
function(layer_of path out)
    list(LENGTH layer_prefixes n)
    math(EXPR last "${n} - 1")
    foreach(i RANGE 0 ${last} 2)
        list(GET layer_prefixes ${i} prefix)
        string(FIND "${path}" "${prefix}" at)
        if(at EQUAL 0)
            math(EXPR j "${i} + 1")
            list(GET layer_prefixes ${j} layer)
            set(${out} ${layer} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} -1 PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SRC_DIR}" "${SRC_DIR}/*.h" "${SRC_DIR}/*.cpp")
list(SORT files)
set(problems "")
foreach(f IN LISTS files)
    layer_of("${f}" from)
    if(from EQUAL -1)
        string(APPEND problems "  ${f}: its folder has no layer (add it to tools/build/check_layers.cmake)\n")
        continue()
    endif()
    file(STRINGS "${SRC_DIR}/${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" target "${line}")
        if(NOT EXISTS "${SRC_DIR}/${target}")
            continue()  # generated, or not a library header
        endif()
        layer_of("${target}" to)
        if(to GREATER from)
            list(GET layer_names ${from} from_name)
            list(GET layer_names ${to} to_name)
            string(APPEND problems "  ${f} (${from_name}) includes ${target} (${to_name})\n")
        endif()
    endforeach()
endforeach()

if(problems)
    message(FATAL_ERROR "Layers point one way (core <- platform <- app/models <- services <- features <- app shell); "
        "these includes point up:\n${problems}")
endif()
list(LENGTH files count)
message(STATUS "check_layers: ${count} files, every include points down or sideways")

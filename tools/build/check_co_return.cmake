# Finds coroutines that return a data member by name. The installed QCoro
# task moves from any non-const lvalue handed to co_return, so
# `co_return member_;` (or `co_return this->member;`) empties the member;
# such returns go through copied() (core/async.h). Members are recognised by
# their trailing underscore, the naming rule of this code base.
#
#   cmake -DSCAN_DIRS=<folder>[|<folder>...] -P check_co_return.cmake
#
# The fixture folder of the check's own test is skipped.
cmake_minimum_required(VERSION 3.25)

if(NOT SCAN_DIRS)
    message(FATAL_ERROR "check_co_return: pass -DSCAN_DIRS=<folders>")
endif()

string(REPLACE "|" ";" scan_dirs "${SCAN_DIRS}")
set(found "")
foreach(dir IN LISTS scan_dirs)
    file(GLOB_RECURSE files "${dir}/*.h" "${dir}/*.cpp")
    list(FILTER files EXCLUDE REGEX "/co_return_fixture/")
    if(dir MATCHES "/co_return_fixture$")
        file(GLOB_RECURSE files "${dir}/*.cpp")
    endif()
    foreach(file IN LISTS files)
        file(STRINGS "${file}" lines REGEX "co_return")
        foreach(line IN LISTS lines)
            if(line MATCHES "co_return[ \t]+(this->)?[A-Za-z_][A-Za-z0-9_]*_[ \t]*;"
               OR line MATCHES "co_return[ \t]+this->[A-Za-z_][A-Za-z0-9_]*[ \t]*;")
                string(STRIP "${line}" shown)
                file(RELATIVE_PATH rel "${dir}" "${file}")
                string(APPEND found "\n  ${rel}: ${shown}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(found)
    message(FATAL_ERROR "co_return of a data member moves from it; return copied(member) instead:${found}")
endif()
message(STATUS "check_co_return: no data member is returned by name")

# The muscle map's outlines: tools/muscle_map/gen_muscle_outlines.py reads the
# drawings under assets/muscle_map and writes the painters' constant tables. A
# drawing it refuses (a quadratic or arc command, an open shape) stops the build
# with one line naming the painter and the shape.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(muscle_outline_generator ${PROJECT_SOURCE_DIR}/tools/muscle_map/gen_muscle_outlines.py)
set(muscle_outline_drawings
    ${PROJECT_SOURCE_DIR}/assets/muscle_map/front.svg
    ${PROJECT_SOURCE_DIR}/assets/muscle_map/back.svg
    ${PROJECT_SOURCE_DIR}/assets/muscle_map/cardio.svg)
set(muscle_outline_table ${CMAKE_CURRENT_BINARY_DIR}/muscle_map_generated/muscle_outlines_data.cpp)

add_custom_command(
    OUTPUT ${muscle_outline_table}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/muscle_map_generated
    COMMAND ${Python3_EXECUTABLE} ${muscle_outline_generator} --out ${muscle_outline_table} ${muscle_outline_drawings}
    DEPENDS ${muscle_outline_generator} ${muscle_outline_drawings}
    COMMENT "Generating the muscle map's outline tables"
    VERBATIM)
target_sources(korvella PRIVATE ${muscle_outline_table})
# Plain constant data: no Qt, no precompiled header, no unity batch.
set_source_files_properties(${muscle_outline_table} PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)

# The message catalogue: tools/l10n/gen_l10n.py checks the data under
# src/l10n/data and writes the catalogue's C++ into the build folder. A data
# error fails the build with one line per problem.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(l10n_generator ${PROJECT_SOURCE_DIR}/tools/l10n/gen_l10n.py)
set(l10n_data_dir ${CMAKE_CURRENT_LIST_DIR}/data)
set(l10n_out_dir ${CMAKE_CURRENT_BINARY_DIR}/l10n_generated)

file(GLOB l10n_data CONFIGURE_DEPENDS ${l10n_data_dir}/*.json)
execute_process(
    COMMAND ${Python3_EXECUTABLE} ${l10n_generator} --list-outputs
    OUTPUT_VARIABLE l10n_names OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" l10n_names "${l10n_names}")
list(TRANSFORM l10n_names PREPEND ${l10n_out_dir}/ OUTPUT_VARIABLE l10n_outputs)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${l10n_generator})

add_custom_command(
    OUTPUT ${l10n_outputs}
    COMMAND ${Python3_EXECUTABLE} ${l10n_generator} --data ${l10n_data_dir} --out ${l10n_out_dir}
    DEPENDS ${l10n_generator} ${l10n_data}
    COMMENT "Checking and generating the message catalogue"
    VERBATIM)

target_sources(korvella PRIVATE ${l10n_outputs})
# The per-locale tables need nothing from Qt: keep them off the precompiled
# header. They are data under the same file-local names, one table set per
# file, so they stay out of unity batches too.
set(l10n_tables ${l10n_outputs})
list(FILTER l10n_tables INCLUDE REGEX "/app_localizations_[A-Za-z_]+\\.cpp$")
set_source_files_properties(${l10n_tables} PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
target_include_directories(korvella PUBLIC ${l10n_out_dir})

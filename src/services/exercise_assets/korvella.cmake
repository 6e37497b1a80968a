# The exercise catalogue assets: tools/exercise_assets/build_exercise_assets.py
# compresses the English catalogue, and every language whose texts file gives
# every exercise its name and keywords (the fields it lacks stay English), into
# the build folder; the library carries them as
# resources under ":/assets/exercise_descriptions/compressed/".
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(exercise_assets_tool ${PROJECT_SOURCE_DIR}/tools/exercise_assets/build_exercise_assets.py)
set(exercise_assets_source ${PROJECT_SOURCE_DIR}/assets/exercise_descriptions/source)
set(exercise_assets_base ${CMAKE_CURRENT_BINARY_DIR}/exercise_assets)
set(exercise_assets_out ${exercise_assets_base}/assets/exercise_descriptions/compressed)

file(GLOB exercise_assets_inputs CONFIGURE_DEPENDS ${exercise_assets_source}/*.json)
execute_process(
    COMMAND ${Python3_EXECUTABLE} ${exercise_assets_tool} --source ${exercise_assets_source} --list-outputs
    OUTPUT_VARIABLE exercise_assets_names OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" exercise_assets_names "${exercise_assets_names}")
list(TRANSFORM exercise_assets_names PREPEND ${exercise_assets_out}/ OUTPUT_VARIABLE exercise_assets_outputs)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${exercise_assets_tool} ${exercise_assets_inputs})

add_custom_command(
    OUTPUT ${exercise_assets_outputs}
    COMMAND ${Python3_EXECUTABLE} ${exercise_assets_tool} --source ${exercise_assets_source} --out ${exercise_assets_out}
    DEPENDS ${exercise_assets_tool} ${exercise_assets_inputs}
    COMMENT "Compressing the exercise catalogue"
    VERBATIM)

# The assets are gzip data already: rcc stores them as they are.
qt_add_resources(korvella "exercise_catalogue"
    PREFIX "/"
    BASE "${exercise_assets_base}"
    OPTIONS -no-compress
    FILES ${exercise_assets_outputs})

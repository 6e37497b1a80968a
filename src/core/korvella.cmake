# The stored-text reader (json_parse.cpp) reads with simdjson and falls back
# to nlohmann's parser for what simdjson refuses. simdjson's one large header
# stays inside that file: out of unity batches, so nothing else compiles it.
find_package(simdjson REQUIRED)
target_link_libraries(korvella PRIVATE simdjson::simdjson)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/json_parse.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

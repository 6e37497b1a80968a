# The celebrations' wiring is compiled on its own, outside the unity batches,
# so that adding it did not regroup (and rebuild) the batches of the rest.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/app_celebrations.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

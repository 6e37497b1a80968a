# This folder's sources are compiled on their own, outside the unity batches,
# so that adding one does not regroup (and rebuild) the batches of the rest.
file(GLOB korvella_own_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
set_source_files_properties(${korvella_own_sources} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

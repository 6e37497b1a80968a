# The display inputs' screens are compiled each on its own, outside the
# library's unity batches, as the tour's screens beside them are.
file(GLOB korvella_display_sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/features/assistant/view/feed/input/display/*.cpp)
set_source_files_properties(${korvella_display_sources} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

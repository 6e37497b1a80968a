# The tour's screens are compiled each on its own, outside the library's unity
# batches: a screen added here then leaves every batch of the rest as it was.
file(GLOB korvella_tour_sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/features/assistant/view/feed/input/custom/*.cpp)
set_source_files_properties(${korvella_tour_sources} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# The set-card demo is compiled on its own, outside the library's unity
# batches, as the tour's other screens are: adding it leaves the batches of
# the rest as they were.
file(GLOB korvella_set_card_demo_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../../../shell/coach/coach_set_card_demo.cpp)
set_source_files_properties(${korvella_set_card_demo_sources} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

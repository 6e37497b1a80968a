# Each page file keeps its builders' helpers in an unnamed namespace under the
# same short names (the page's objects, its record, its entries): compiled in
# one unity batch they would collide, so each is compiled on its own.
file(GLOB korvella_page_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
set_source_files_properties(${korvella_page_sources} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

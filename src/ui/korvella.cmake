# The product logo's vector artwork ships inside the library.
qt_add_resources(korvella "korvella_logo"
    PREFIX "/"
    BASE "${PROJECT_SOURCE_DIR}"
    FILES "${PROJECT_SOURCE_DIR}/assets/svg/korvellalogo.svg")

# The coach's Markdown reader (safe_markdown.cpp).
# Found by hand: Debian's md4c CMake package also wants the HTML writer's
# library, which the app does not use.
find_path(KORVELLA_MD4C_INCLUDE md4c.h REQUIRED)
find_library(KORVELLA_MD4C_LIBRARY md4c REQUIRED)
target_include_directories(korvella PRIVATE ${KORVELLA_MD4C_INCLUDE})
target_link_libraries(korvella PRIVATE ${KORVELLA_MD4C_LIBRARY})

# Compiled outside the unity batches, so that adding it left them as they were.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/drawn_extent.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# The exercise catalogue decodes its gzip assets with zlib on a worker thread
# (Qt Concurrent).
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
find_package(ZLIB REQUIRED)
target_link_libraries(korvella PRIVATE Qt6::Concurrent ZLIB::ZLIB)

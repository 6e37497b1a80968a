# Progress photos read and write EXIF data through libexif (Debian:
# libexif-dev), found through pkg-config.
find_package(PkgConfig REQUIRED)
pkg_check_modules(KorvellaLibExif REQUIRED IMPORTED_TARGET libexif)
target_link_libraries(korvella PRIVATE PkgConfig::KorvellaLibExif)

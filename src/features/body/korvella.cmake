# The measurements hero's body silhouette (WebP, made by
# tools/images/make_pictures.sh) ships inside the library as
# ":/assets/images/body_silhouette.webp"; the types' pictures under
# assets/images/measurements/ come with the app's other picture folders.
qt_add_resources(korvella "korvella_body_pictures"
    PREFIX "/"
    BASE "${PROJECT_SOURCE_DIR}"
    FILES "${PROJECT_SOURCE_DIR}/assets/images/body_silhouette.webp")

# Progress photos read and write EXIF data through libexif (Debian:
# libexif-dev), found through pkg-config.
find_package(PkgConfig REQUIRED)
pkg_check_modules(KorvellaLibExif REQUIRED IMPORTED_TARGET libexif)
target_link_libraries(korvella PRIVATE PkgConfig::KorvellaLibExif)

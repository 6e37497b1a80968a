# The onboarding's equipment, injury-area and coach pictures (WebP, made by
# tools/images/make_pictures.sh) ship inside the library, under
# ":/assets/images/".
file(GLOB korvella_onboarding_pictures CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/images/*/*.webp")
list(SORT korvella_onboarding_pictures)
qt_add_resources(korvella "korvella_onboarding_pictures"
    PREFIX "/"
    BASE "${PROJECT_SOURCE_DIR}"
    FILES ${korvella_onboarding_pictures})

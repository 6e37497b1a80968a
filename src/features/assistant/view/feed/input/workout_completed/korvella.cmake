# The workout-completed view's pictures (the streak flame, made by
# tools/images/make_pictures.sh) ship inside the library, under
# ":/assets/achievements/".
file(GLOB korvella_achievement_pictures CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/achievements/*.webp")
list(SORT korvella_achievement_pictures)
qt_add_resources(korvella "korvella_achievement_pictures"
    PREFIX "/"
    BASE "${PROJECT_SOURCE_DIR}"
    FILES ${korvella_achievement_pictures})

# The weight-lifted card's weight equivalents, one JSON file per app locale
# (made by tools/weight_equivalents/make_weight_equivalents.py), under
# ":/assets/json/weight_equivalents/".
file(GLOB korvella_weight_equivalents CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/json/weight_equivalents/*.json")
list(SORT korvella_weight_equivalents)
qt_add_resources(korvella "korvella_weight_equivalents"
    PREFIX "/"
    BASE "${PROJECT_SOURCE_DIR}"
    FILES ${korvella_weight_equivalents})

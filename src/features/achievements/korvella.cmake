# The achievements pictures (made by tools/images/make_pictures.sh): the
# rank pictures and the badge pictures, under ":/assets/achievements/ranks/"
# and ":/assets/achievements/badges/". The XP bolt sits beside the streak
# flame in ":/assets/achievements/" (the workout-completed view's resources).
file(GLOB korvella_rank_pictures CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/assets/achievements/ranks/*.webp"
    "${PROJECT_SOURCE_DIR}/assets/achievements/badges/*.webp")
list(SORT korvella_rank_pictures)
if(korvella_rank_pictures)
    qt_add_resources(korvella "korvella_rank_and_badge_pictures"
        PREFIX "/"
        BASE "${PROJECT_SOURCE_DIR}"
        FILES ${korvella_rank_pictures})
endif()

# The celebrations are compiled on their own, outside the unity batches, so
# that adding one does not regroup (and rebuild) the batches of the rest.
file(GLOB korvella_celebration_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/widgets/*.cpp)
set_source_files_properties(${korvella_celebration_sources} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# The achievements page's models, on their own too, for the same reason.
set(korvella_achievements_page_sources
    ${CMAKE_CURRENT_LIST_DIR}/view/achievement_rows_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/view/achievements_page_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/view/achievements_tokens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/view/badges_gallery_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/view/compact_number.cpp
    ${CMAKE_CURRENT_LIST_DIR}/view/rank_progress_card_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/view/reset_confirmation_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/view/xp_breakdown_model.cpp)
set_source_files_properties(${korvella_achievements_page_sources} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

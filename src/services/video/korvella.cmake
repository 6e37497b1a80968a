# The exercise-video key mapping ships inside the library.
qt_add_resources(korvella "video_key_mapping"
    PREFIX "/"
    BASE "${PROJECT_SOURCE_DIR}"
    FILES "${PROJECT_SOURCE_DIR}/assets/exercise_descriptions/video_key_mapping.json")

# Voice recording and sound playback on the desktop: Qt Multimedia's capture
# session, audio input and media player (Debian: qt6-multimedia-dev;
# GStreamer's voaacenc and mp4mux encode, mpegaudioparse and mpg123audiodec
# decode MP3).
find_package(Qt6 6.4 REQUIRED COMPONENTS Multimedia)
target_link_libraries(korvella PRIVATE Qt6::Multimedia)
# The wake lock holds off the screen saver over the session bus (Qt D-Bus,
# part of qt6-base-dev).
find_package(Qt6 6.4 REQUIRED COMPONENTS DBus)
target_link_libraries(korvella PRIVATE Qt6::DBus)
# The rest-over chime ships inside the library (tools/sounds makes it).
qt_add_resources(korvella "sounds"
    PREFIX "/"
    BASE "${PROJECT_SOURCE_DIR}"
    FILES "${PROJECT_SOURCE_DIR}/assets/sounds/ding.mp3")

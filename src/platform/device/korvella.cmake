# Voice recording on the desktop: Qt Multimedia's capture session and audio
# input (Debian: qt6-multimedia-dev; GStreamer's voaacenc and mp4mux encode).
find_package(Qt6 6.4 REQUIRED COMPONENTS Multimedia)
target_link_libraries(korvella PRIVATE Qt6::Multimedia)

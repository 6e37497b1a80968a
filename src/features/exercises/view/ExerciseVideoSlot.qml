import QtQuick
import Korvella

// Where an exercise's demonstration video goes. The exercise video player is
// not part of the app yet, so this shows an empty frame with a no-video
// mark, never a made-up picture; the player takes this place, with the same
// `exerciseId`, once it exists.
Rectangle {
    id: root
    objectName: "exerciseVideoSlot"

    required property string exerciseId
    readonly property ExerciseScreenIcons icons: ExerciseScreenIcons {}

    radius: 16
    color: Qt.rgba(1, 1, 1, 0.08)
    Accessible.name: root.exerciseId

    Text {
        objectName: "exerciseVideoSlotMark"
        anchors.centerIn: parent
        text: root.icons.noVideo.glyph
        font.family: root.icons.noVideo.family
        font.pixelSize: root.icons.noVideo.size
        color: Qt.rgba(1, 1, 1, 0.35)
    }
}

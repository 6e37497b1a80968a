import QtQuick
import Korvella

// Where an exercise's demonstration video goes: the exercise video player
// from `videos` for `exerciseId`, made anew when the id changes and only
// while the slot is shown. Without a source or an id it shows an empty frame
// with a no-video mark, never a made-up picture.
Item {
    id: root
    objectName: "exerciseVideoSlot"

    required property string exerciseId
    property ExerciseVideoSource videos: null
    readonly property bool playable: root.videos !== null && root.videos.available && root.exerciseId !== ""
    readonly property ExerciseScreenIcons icons: ExerciseScreenIcons {}

    Accessible.name: root.exerciseId

    Rectangle {
        objectName: "exerciseVideoSlotFrame"
        anchors.fill: parent
        visible: !root.playable
        radius: 16 * ScreenScale.radiusFactor
        color: Qt.rgba(1, 1, 1, 0.08)
        Text {
            objectName: "exerciseVideoSlotMark"
            anchors.centerIn: parent
            text: root.icons.noVideo.glyph
            font.family: root.icons.noVideo.family
            font.pixelSize: root.icons.noVideo.size * ScreenScale.fontFactor
            color: Qt.rgba(1, 1, 1, 0.35)
        }
    }

    // One host per id: the player belongs to it and goes with it.
    Loader {
        id: playerLoader
        objectName: "exerciseVideoSlotPlayer"
        anchors.fill: parent
        active: root.playable && root.visible
        readonly property string shownId: root.exerciseId
        onShownIdChanged: if (playerLoader.active) { playerLoader.active = false; playerLoader.active = Qt.binding(() => root.playable && root.visible) }
        sourceComponent: Item {
            id: playerHost
            Loader {
                id: playerView
                anchors.fill: parent
            }
            Component.onCompleted: {
                const player = root.videos.playerFor(root.exerciseId, playerHost)
                if (player !== null) playerView.setSource(root.videos.playerView, {"player": player})
            }
        }
    }
}

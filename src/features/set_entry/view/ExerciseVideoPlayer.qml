import QtQuick
import QtMultimedia
import Qt5Compat.GraphicalEffects
import Korvella

// The exercise's demonstration video in a rounded box with a faint white
// border: the loading shimmer until the stream plays, then the video
// covering the box (a tap pauses or plays, a play button shows while
// paused), or, when every stage failed, the error view with the web video
// search and a retry. The holder decides which. Where shaders run, the
// video is cut to the box's rounded corners; elsewhere to its rectangle.
Item {
    id: root
    objectName: "exerciseVideoPlayer"
    required property ExerciseVideoPlayerCubit player
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    implicitWidth: 300 * ScreenScale.widthFactor
    implicitHeight: width / Math.max(root.player.aspectRatio, 0.01)

    // The shape the box's content is cut to.
    Rectangle {
        id: corners
        anchors.fill: frame
        radius: frame.radius
        visible: false
    }

    Rectangle {
        id: frame
        objectName: "exerciseVideoFrame"
        anchors.fill: parent
        radius: 20 * ScreenScale.radiusFactor
        color: "#2A2D47"
        clip: true
        layer.enabled: root.effects
        // qmllint disable unqualified
        layer.effect: OpacityMask { maskSource: corners }
        // qmllint enable unqualified

        VideoOutput {
            id: output
            objectName: "exerciseVideoOutput"
            anchors.fill: parent
            fillMode: VideoOutput.PreserveAspectCrop
            visible: root.player.view === "video"
        }
        Rectangle {
            objectName: "exerciseVideoPlayButton"
            anchors.centerIn: parent
            visible: root.player.view === "video" && root.player.showPlayButton
            width: playGlyph.implicitWidth + 24 * ScreenScale.widthFactor
            height: playGlyph.implicitHeight + 24 * ScreenScale.heightFactor
            radius: 24 * ScreenScale.radiusFactor
            color: Qt.rgba(0, 0, 0, 0.54)
            Text {
                id: playGlyph
                anchors.centerIn: parent
                text: root.player?.playIcon.glyph ?? ""
                font.family: root.player?.playIcon.family ?? ""
                font.pixelSize: (root.player?.playIcon.size ?? 1) * ScreenScale.fontFactor
                color: "white"
            }
        }
        TapHandler {
            enabled: root.player.view === "video"
            onTapped: root.player.togglePlayPause()
        }

        Item {
            objectName: "exerciseVideoLoading"
            anchors.fill: parent
            visible: root.player.view === "loading"
            opacity: 0
            Component.onCompleted: opacity = 1
            Behavior on opacity { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
            Rectangle {
                anchors.fill: parent
                SequentialAnimation on color {
                    loops: Animation.Infinite
                    running: root.player.view === "loading"
                    ColorAnimation { to: "#3A3D57"; duration: 750 }
                    ColorAnimation { to: "#2A2D47"; duration: 750 }
                }
            }
            Text {
                anchors.centerIn: parent
                text: root.player?.loadingIcon.glyph ?? ""
                font.family: root.player?.loadingIcon.family ?? ""
                font.pixelSize: (root.player?.loadingIcon.size ?? 1) * ScreenScale.fontFactor
                color: Qt.rgba(1, 1, 1, 0.3)
            }
        }

        Column {
            objectName: "exerciseVideoError"
            anchors.centerIn: parent
            width: parent.width - 40 * ScreenScale.widthFactor
            visible: root.player.view === "error"
            spacing: 8 * ScreenScale.heightFactor
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.player?.errorIcon.glyph ?? ""
                font.family: root.player?.errorIcon.family ?? ""
                font.pixelSize: (root.player?.errorIcon.size ?? 1) * ScreenScale.fontFactor
                color: "#E53935"
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Translations.current.text("could_not_load_video")
                textFormat: Text.PlainText
                color: "white"
                wrapMode: Text.WordWrap
            }
            Item { width: 1; height: 8 * ScreenScale.heightFactor }
            Rectangle {
                objectName: "videoSearchButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: searchRow.implicitWidth + 40 * ScreenScale.widthFactor
                height: searchRow.implicitHeight + 24 * ScreenScale.heightFactor
                radius: 10 * ScreenScale.radiusFactor
                color: "#E53935"
                Row {
                    id: searchRow
                    anchors.centerIn: parent
                    spacing: 6 * ScreenScale.widthFactor
                    Text {
                        text: root.player?.searchIcon.glyph ?? ""
                        font.family: root.player?.searchIcon.family ?? ""
                        font.pixelSize: (root.player?.searchIcon.size ?? 1) * ScreenScale.fontFactor
                        color: "white"
                    }
                    Text {
                        text: Translations.current.text("search_on_video_site")
                        textFormat: Text.PlainText
                        color: "white"
                    }
                }
                TapHandler { onTapped: root.player.openVideoSearch() }
            }
            Rectangle {
                objectName: "videoRetryButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: retryText.implicitWidth + 40 * ScreenScale.widthFactor
                height: retryText.implicitHeight + 20 * ScreenScale.heightFactor
                radius: 10 * ScreenScale.radiusFactor
                color: "#6C5CE7"
                Text {
                    id: retryText
                    anchors.centerIn: parent
                    text: Translations.current.text("retry")
                    textFormat: Text.PlainText
                    color: "white"
                }
                TapHandler { onTapped: root.player.retryInitialization() }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: frame.radius
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.2)
        }
    }

    Component.onCompleted: {
        root.player.attachVideoSink(output.videoSink)
        root.player.start()
    }
}

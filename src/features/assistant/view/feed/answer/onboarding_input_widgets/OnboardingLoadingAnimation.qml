pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The plan-building animation over the chat: the moving network, waves and
// particles and the lines to the labels, drawn by the canvas, and the labels
// of the user's answers circling the coach until they are drawn into it. It
// takes no touches and rests on its last frame.
Item {
    id: root
    objectName: "onboardingLoadingAnimation"

    required property OnboardingLoadingModel model
    // Whether the frame clock runs (tests step the model themselves).
    property bool running: true

    enabled: false

    FrameAnimation {
        running: root.running && root.visible && !root.model.finished
        onTriggered: root.model.advance(frameTime * 1000)
    }

    OnboardingLoadingCanvas {
        objectName: "onboardingLoadingCanvas"
        anchors.fill: parent
        model: root.model
    }

    Repeater {
        model: root.width > 0 && root.height > 0 ? root.model.labels : []
        delegate: Rectangle {
            id: pill
            required property var modelData
            required property int index
            objectName: "loadingLabel" + pill.index
            readonly property real maxWidth: Math.max(0, root.width * 0.45)
            width: Math.min(row.implicitWidth + 24 * ScreenScale.widthFactor, pill.maxWidth)
            height: 30 * ScreenScale.heightFactor
            radius: height / 2
            x: (root.width - width) / 2 * (1 + pill.modelData.alignX)
            y: (root.height - height) / 2 * (1 + pill.modelData.alignY)
            opacity: pill.modelData.opacity
            scale: pill.modelData.scale
            visible: pill.opacity > 0
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.3)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(pill.modelData.color.r, pill.modelData.color.g, pill.modelData.color.b, 0.9) }
                GradientStop { position: 1; color: Qt.rgba(pill.modelData.lightColor.r, pill.modelData.lightColor.g, pill.modelData.lightColor.b, 0.8) }
            }

            Row {
                id: row
                anchors.centerIn: parent
                spacing: 6 * ScreenScale.widthFactor
                Text {
                    id: icon
                    anchors.verticalCenter: parent.verticalCenter
                    text: pill.modelData.glyph.glyph
                    font.family: pill.modelData.glyph.family
                    font.weight: pill.modelData.glyph.weight
                    font.pixelSize: 14 * ScreenScale.fontFactor
                    textFormat: Text.PlainText
                    color: "white"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, Math.max(0, pill.maxWidth - icon.width - 30 * ScreenScale.widthFactor))
                    text: pill.modelData.text
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}

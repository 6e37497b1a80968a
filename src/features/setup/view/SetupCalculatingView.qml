pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Korvella

// The setup questionnaire's calculating step: the progress ring with the
// percentage in its middle and the current phase's title below, faded and
// scaled in on entrance; a new title slides up as it fades in.
Item {
    id: root
    objectName: "setupCalculatingView"

    required property SetupCalculatingModel model
    readonly property color accent: "#2D7DFF"

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: 690 * ScreenScale.heightFactor

    Component.onDestruction: root.model.dispose()

    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width
        opacity: 0
        scale: 0.8
        ParallelAnimation {
            running: true
            NumberAnimation { target: content; property: "opacity"; to: 1; duration: root.model.entranceMs; easing.type: Easing.OutCubic }
            NumberAnimation { target: content; property: "scale"; to: 1; duration: root.model.entranceMs; easing.type: Easing.OutCubic }
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 250
            height: 250
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: "transparent" }
                    GradientStop { position: 0.5; color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.1) }
                    GradientStop { position: 1.0; color: "transparent" }
                }
            }
            Rectangle {
                anchors.centerIn: parent
                width: 230
                height: 230
                radius: 115
                color: "transparent"
                border.width: 2
                border.color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.3)
            }
            Shape {
                objectName: "progressRing"
                anchors.centerIn: parent
                width: 210
                height: 210
                ShapePath {
                    strokeColor: Qt.rgba(1, 1, 1, 0.1)
                    strokeWidth: 12
                    fillColor: "transparent"
                    PathAngleArc { centerX: 105; centerY: 105; radiusX: 99; radiusY: 99; startAngle: 0; sweepAngle: 360 }
                }
                ShapePath {
                    strokeColor: root.accent
                    strokeWidth: 12
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc {
                        centerX: 105; centerY: 105; radiusX: 99; radiusY: 99
                        startAngle: -90
                        sweepAngle: 360 * root.model.progress
                    }
                }
            }
            Rectangle {
                anchors.centerIn: parent
                width: percent.implicitWidth + 16
                height: percent.implicitHeight + 16
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.3)
                Text {
                    id: percent
                    objectName: "percentText"
                    anchors.centerIn: parent
                    text: root.model.percentText
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 36 * ScreenScale.fontFactor
                    font.weight: 900
                    font.letterSpacing: 1
                }
            }
        }
        Item { width: 1; height: 40 }
        Item {
            width: parent.width
            height: phaseTitle.implicitHeight
            clip: false
            Text {
                id: phaseTitle
                objectName: "phaseTitle"
                x: 24
                width: parent.width - 48
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.model.phaseTitle
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 22 * ScreenScale.fontFactor
                font.weight: 700
                lineHeight: 1.2
                onTextChanged: enter.restart()
                ParallelAnimation {
                    id: enter
                    NumberAnimation { target: phaseTitle; property: "opacity"; from: 0; to: 1; duration: 400 }
                    NumberAnimation { target: phaseTitle; property: "y"; from: phaseTitle.height * 0.2; to: 0; duration: 400; easing.type: Easing.OutCubic }
                }
            }
        }
        Item { width: 1; height: 30 }
    }
}

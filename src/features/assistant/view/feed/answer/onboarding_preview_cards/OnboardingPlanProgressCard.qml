pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The four training answers so far, each with a check, under the "n/4" badge.
Rectangle {
    id: root

    required property OnboardingPlanProgressCardModel model

    implicitHeight: column.implicitHeight + 32 * ScreenScale.heightFactor
    radius: 18 * ScreenScale.widthFactor
    color: Qt.rgba(0.176, 0.176, 0.408, 0.72)
    border.width: 1
    border.color: Qt.rgba(0, 0.478, 1, 0.22)
    opacity: 0
    scale: 0.97

    ParallelAnimation {
        running: true
        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 320 }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 320; easing.type: Easing.OutCubic }
    }

    Column {
        id: column
        x: 16 * ScreenScale.widthFactor
        y: 16 * ScreenScale.heightFactor
        width: root.width - 32 * ScreenScale.widthFactor
        spacing: 9 * ScreenScale.heightFactor

        Row {
            width: parent.width
            spacing: 10 * ScreenScale.widthFactor
            Rectangle {
                id: sparkle
                width: 30 * ScreenScale.widthFactor
                height: width
                radius: 9 * ScreenScale.widthFactor
                color: Qt.rgba(0, 0.478, 1, 0.16)
                Text {
                    anchors.centerIn: parent
                    text: "✦"
                    textFormat: Text.PlainText
                    color: "#007AFF"
                    font.pixelSize: 17 * ScreenScale.fontFactor
                }
            }
            Text {
                objectName: "progressTitle"
                width: parent.width - sparkle.width - badge.width - 2 * parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: 15 * ScreenScale.fontFactor
                font.weight: Font.ExtraBold
            }
            Rectangle {
                id: badge
                objectName: "progressBadge"
                anchors.verticalCenter: parent.verticalCenter
                width: badgeText.implicitWidth + 16 * ScreenScale.widthFactor
                height: badgeText.implicitHeight + 8 * ScreenScale.heightFactor
                radius: 12 * ScreenScale.widthFactor
                color: Qt.rgba(0, 0.478, 1, 0.14)
                Text {
                    id: badgeText
                    objectName: "progressBadgeText"
                    anchors.centerIn: parent
                    text: root.model.badge
                    textFormat: Text.PlainText
                    color: "#007AFF"
                    font.pixelSize: 10 * ScreenScale.fontFactor
                    font.weight: Font.ExtraBold
                }
            }
        }

        Item { width: 1; height: 4 * ScreenScale.heightFactor }

        Repeater {
            model: root.model.rows
            delegate: Item {
                id: row
                required property int index
                required property string modelData
                width: column.width
                height: rowText.implicitHeight
                opacity: 0
                transform: Translate { id: shift; x: -8 * ScreenScale.widthFactor }

                Text {
                    id: icon
                    readonly property iconGlyph glyph: root.model.rowIcons[row.index]
                    width: 18 * ScreenScale.widthFactor
                    text: glyph.glyph
                    textFormat: Text.PlainText
                    font.family: glyph.family
                    font.weight: glyph.weight
                    font.pixelSize: 16 * ScreenScale.fontFactor
                    color: Qt.rgba(0, 0.478, 1, 0.9)
                }
                Text {
                    id: rowText
                    objectName: "progressRow" + row.index
                    x: icon.width + 10 * ScreenScale.widthFactor
                    width: row.width - x - check.width - 10 * ScreenScale.widthFactor
                    text: row.modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    lineHeight: 1.25
                    color: Qt.rgba(1, 1, 1, 0.86)
                    font.pixelSize: 12.5 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                }
                Text {
                    id: check
                    anchors.right: parent.right
                    text: "✔"
                    textFormat: Text.PlainText
                    color: Qt.rgba(0, 0.478, 1, 0.75)
                    font.pixelSize: 13 * ScreenScale.fontFactor
                }
                SequentialAnimation {
                    running: true
                    PauseAnimation { duration: root.model.entranceDelay(row.index) }
                    ParallelAnimation {
                        NumberAnimation { target: row; property: "opacity"; to: 1; duration: 220 }
                        NumberAnimation { target: shift; property: "x"; to: 0; duration: 220; easing.type: Easing.OutCubic }
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The body-tracking preview: four rows, each an emoji tile, a title and a
// description, arriving one after another (their opacity and slide from the
// model), in a rounded indigo card.
Item {
    id: root
    objectName: "bodyTrackingPreviewCard"

    required property BodyTrackingPreviewCardModel model
    readonly property real sidePadding: 20 * ScreenScale.widthFactor
    readonly property real inset: 14 * ScreenScale.widthFactor

    implicitHeight: card.height

    Rectangle {
        id: card
        x: root.sidePadding
        width: root.width - 2 * root.sidePadding
        height: rows.height + 2 * root.inset
        radius: 16 * ScreenScale.radiusFactor
        color: root.model.cardColor
        border.width: 1
        border.color: root.model.borderColor

        Column {
            id: rows
            x: root.inset
            y: root.inset
            width: card.width - 2 * root.inset
            spacing: 10 * ScreenScale.heightFactor
            Repeater {
                model: root.model.rows
                delegate: Item {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "trackingRow" + row.index
                    width: rows.width
                    height: Math.max(tile.height, texts.height)
                    opacity: root.model.rowOpacities[row.index]
                    // Slides in from the leading edge.
                    transform: Translate {
                        x: (row.LayoutMirroring.enabled ? 1 : -1) * root.model.rowOffsets[row.index] * ScreenScale.widthFactor
                    }
                    Rectangle {
                        id: tile
                        // Anchored, so it moves to the leading edge in right-to-left layouts.
                        anchors.left: parent.left
                        width: 34 * ScreenScale.widthFactor
                        height: width
                        radius: 10 * ScreenScale.radiusFactor
                        color: root.model.tileColor
                        Text {
                            objectName: "trackingEmoji"
                            anchors.centerIn: parent
                            text: row.modelData.emoji
                            textFormat: Text.PlainText
                            font.pixelSize: 16 * ScreenScale.fontFactor
                        }
                    }
                    Column {
                        id: texts
                        anchors.left: tile.right
                        anchors.leftMargin: 10 * ScreenScale.widthFactor
                        anchors.right: parent.right
                        spacing: 2 * ScreenScale.heightFactor
                        Text {
                            objectName: "trackingTitle"
                            width: parent.width
                            text: row.modelData.title
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: root.model.titleColor
                            font.pixelSize: 13 * ScreenScale.fontFactor
                            font.weight: Font.Bold
                        }
                        Text {
                            objectName: "trackingDescription"
                            width: parent.width
                            text: row.modelData.description
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: root.model.descriptionColor
                            font.pixelSize: 11 * ScreenScale.fontFactor
                            lineHeight: 1.3
                        }
                    }
                }
            }
        }
    }
}

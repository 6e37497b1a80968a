import QtQuick
import Korvella

// The before-and-after card that a comparison share captures: 600 × 700
// fixed logical units on the three-colour diagonal, the title, the two
// photos with their labels and dates, and the brand row.
Item {
    id: root
    objectName: "comparisonShareCard"
    required property PhotoComparisonModel model
    readonly property var colors: root.model.colors
    width: 600
    height: 700

    // The diagonal: a vertical gradient over the card's diagonal, turned so it
    // runs from the top-left to the bottom-right corner.
    Item {
        anchors.fill: parent
        clip: true
        Rectangle {
            readonly property real side: Math.sqrt(root.width * root.width + root.height * root.height)
            width: side
            height: side
            anchors.centerIn: parent
            rotation: -45
            gradient: Gradient {
                GradientStop { position: 0; color: root.colors.cardTop }
                GradientStop { position: 0.5; color: root.colors.cardMiddle }
                GradientStop { position: 1; color: root.colors.cardBottom }
            }
        }
    }
    Column {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        Item { width: 1; height: 32 }
        Text {
            objectName: "comparisonShareTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.model.shareTitle
            textFormat: Text.PlainText
            color: root.colors.white
            font.pixelSize: 24
            font.bold: true
            font.underline: false
            font.strikeout: false
        }
        Item { width: 1; height: 20 }
        Row {
            id: columns
            spacing: 12
            height: root.height - 32 - 20 - 24 * 1.4 - 16 - 20 - 20
            Repeater {
                model: [root.model.before, root.model.after]
                delegate: Column {
                    id: column
                    required property var modelData
                    width: (root.width - 40 - 12) / 2
                    height: columns.height
                    Rectangle {
                        width: parent.width
                        height: parent.height - 8 - 20 - 16
                        radius: 12
                        color: root.colors.clear
                        clip: true
                        Image {
                            anchors.fill: parent
                            visible: column.modelData.hasFile
                            // Decoded to cover the box at the card's pixel ratio 3.
                            source: column.modelData.hasFile ? column.modelData.imageSource + "/cover" : ""
                            sourceSize.width: 3 * width
                            sourceSize.height: 3 * height
                            fillMode: Image.PreserveAspectCrop
                        }
                    }
                    Item { width: 1; height: 8 }
                    Text {
                        text: column.modelData.label
                        textFormat: Text.PlainText
                        color: root.colors.date70
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        font.underline: false
                    }
                    Text {
                        text: column.modelData.date
                        textFormat: Text.PlainText
                        color: root.colors.cardDate
                        font.pixelSize: 11
                        font.underline: false
                    }
                }
            }
        }
        Item { width: 1; height: 16 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Text {
                text: root.model.icons.brand.glyph
                font.family: root.model.icons.brand.family
                font.pixelSize: 16
                color: root.colors.accent
            }
            Text {
                text: Translations.current.text("korvella")
                color: root.colors.muted
                font.pixelSize: 13
                font.weight: Font.DemiBold
                font.letterSpacing: 0.5
                font.underline: false
            }
        }
    }
}

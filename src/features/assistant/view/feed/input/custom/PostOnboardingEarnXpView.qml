pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The XP sources on the showcase card: the title and subtitle, then a
// scrolling list of the five sources, each row sliding in from the right
// while it fades in: the icon tile, the title over the description, the
// amount's pill. Every value comes from the model.
Item {
    id: root
    objectName: "postOnboardingEarnXpView"

    required property PostOnboardingEarnXpModel model
    readonly property real sidePadding: 16 * ScreenScale.widthFactor

    implicitHeight: card.height

    ShowcaseCard {
        id: card
        x: root.sidePadding
        width: root.width - 2 * root.sidePadding
        frame: root.model.card
        fade: root.model.fade

        Column {
            id: heading
            y: 18 * ScreenScale.heightFactor
            x: 16 * ScreenScale.widthFactor
            width: card.width - 32 * ScreenScale.widthFactor
            spacing: 4 * ScreenScale.heightFactor
            Text {
                objectName: "earnXpTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.model.title
                color: root.model.textColor
                font.pixelSize: 22 * ScreenScale.fontFactor
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "earnXpSubtitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.model.subtitle
                color: root.model.mutedTextColor
                font.pixelSize: 14 * ScreenScale.fontFactor
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        ListView {
            id: rows
            objectName: "earnXpRows"
            anchors.top: heading.bottom
            anchors.topMargin: 12 * ScreenScale.heightFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12 * ScreenScale.heightFactor
            x: 12 * ScreenScale.widthFactor
            width: card.width - 24 * ScreenScale.widthFactor
            clip: true
            spacing: 8 * ScreenScale.heightFactor
            model: root.model.sources
            delegate: Item {
                id: row
                required property int index
                required property var modelData
                objectName: "earnXpRow" + row.index
                width: rows.width
                height: 52 * ScreenScale.heightFactor
                opacity: root.model.rowOpacities[row.index]
                transform: Translate { x: root.model.rowOffsets[row.index] * row.width }

                Rectangle {
                    anchors.fill: parent
                    radius: 14 * ScreenScale.radiusFactor
                    color: root.model.rowColor
                }
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 10 * ScreenScale.widthFactor
                    anchors.rightMargin: 10 * ScreenScale.widthFactor
                    spacing: 10 * ScreenScale.widthFactor
                    Rectangle {
                        id: tile
                        anchors.verticalCenter: parent.verticalCenter
                        width: 36 * ScreenScale.widthFactor
                        height: 36 * ScreenScale.widthFactor
                        radius: 10 * ScreenScale.radiusFactor
                        color: row.modelData.tile
                        Text {
                            anchors.centerIn: parent
                            text: row.modelData.icon.glyph
                            font.family: row.modelData.icon.family
                            font.weight: row.modelData.icon.weight
                            font.pixelSize: row.modelData.icon.size * ScreenScale.fontFactor
                            color: row.modelData.color
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - tile.width - pill.width - 2 * parent.spacing
                        spacing: 2 * ScreenScale.heightFactor
                        Text {
                            objectName: "earnXpRowTitle" + row.index
                            width: parent.width
                            textFormat: Text.PlainText
                            text: row.modelData.title
                            color: root.model.textColor
                            font.pixelSize: 14 * ScreenScale.fontFactor
                            font.weight: Font.DemiBold
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            text: row.modelData.description
                            color: root.model.mutedTextColor
                            font.pixelSize: 12 * ScreenScale.fontFactor
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                    }
                    Rectangle {
                        id: pill
                        anchors.verticalCenter: parent.verticalCenter
                        width: amount.implicitWidth + 16 * ScreenScale.widthFactor
                        height: amount.implicitHeight + 8 * ScreenScale.heightFactor
                        radius: height / 2
                        color: row.modelData.pill
                        Text {
                            id: amount
                            objectName: "earnXpAmount" + row.index
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: row.modelData.amount
                            color: row.modelData.color
                            font.pixelSize: 13 * ScreenScale.fontFactor
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
    }
}

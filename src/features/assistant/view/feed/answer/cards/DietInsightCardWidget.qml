pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The diet insights card: the period in the title, the logged days, then one
// tile per insight in its severity's colour, or the no-insights text.
CardPanel {
    id: root
    objectName: "dietInsightCard"
    required property DietInsightCardPresenter presenter
    panelStyle: "dark"
    accent: "#4CAF50"
    borderShare: 0.2

    CardHeaderRow {
        width: parent.width
        icon: root.presenter.headerIcon
        accent: "#4CAF50"
        title: root.presenter.title
        Text {
            objectName: "insightDaysLogged"
            text: root.presenter.daysLoggedText
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.38)
            font.pixelSize: 11 * ScreenScale.fontFactor
        }
    }
    Item { width: 1; height: 12 * ScreenScale.heightFactor }
    Text {
        objectName: "noInsightsText"
        visible: root.presenter.showEmpty
        width: parent.width
        text: root.presenter.emptyText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Qt.rgba(1, 1, 1, 0.54)
        font.pixelSize: 12 * ScreenScale.fontFactor
    }
    Column {
        width: parent.width
        spacing: 10 * ScreenScale.heightFactor
        Repeater {
            model: root.presenter.insights
            Rectangle {
                id: tile
                required property var modelData
                required property int index
                objectName: "insightTile" + tile.index
                readonly property color tint: tile.modelData.color
                width: parent.width
                height: tileColumn.implicitHeight + 20 * ScreenScale.heightFactor
                radius: 12 * ScreenScale.radiusFactor
                color: Qt.rgba(tint.r, tint.g, tint.b, 0.08)
                CardIcon {
                    id: tileIcon
                    x: 10 * ScreenScale.widthFactor
                    y: 10 * ScreenScale.heightFactor
                    icon: tile.modelData.icon
                    color: tile.tint
                }
                Column {
                    id: tileColumn
                    anchors.left: tileIcon.right
                    anchors.leftMargin: 10 * ScreenScale.widthFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 10 * ScreenScale.widthFactor
                    y: 10 * ScreenScale.heightFactor
                    Text {
                        objectName: "insightTitle" + tile.index
                        width: parent.width
                        text: tile.modelData.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: "white"
                        font.pixelSize: 12 * ScreenScale.fontFactor
                        font.weight: Font.DemiBold
                        bottomPadding: 2 * ScreenScale.heightFactor
                    }
                    Text {
                        width: parent.width
                        text: tile.modelData.description
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Qt.rgba(1, 1, 1, 0.6)
                        font.pixelSize: 11 * ScreenScale.fontFactor
                        bottomPadding: 4 * ScreenScale.heightFactor
                    }
                    Text {
                        objectName: "insightRecommendation" + tile.index
                        width: parent.width
                        text: tile.modelData.recommendation
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Qt.rgba(tile.tint.r, tile.tint.g, tile.tint.b, 0.9)
                        font.pixelSize: 11 * ScreenScale.fontFactor
                        font.italic: true
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Korvella

// The home insights card's content: the first chart kind's compact chart
// card over the last week on a panel in that kind's colour, and the "See
// more insights" box under it, which has no action of its own (a tap on it
// is a tap on the card). Empty while there are no chart kinds.
Item {
    id: root
    objectName: "insightsCard"
    required property InsightsCardModel model

    Rectangle {
        objectName: "insightsCardPanel"
        visible: root.model.hasChart
        width: parent.width
        height: Math.min(parent.height, root.model.panelHeightShare * (root.Window.height > 0 ? root.Window.height : parent.height))
        radius: 30 * ScreenScale.radiusFactor
        color: root.model.panelColor
    }

    ColumnLayout {
        visible: root.model.hasChart
        anchors.fill: parent
        spacing: 0
        Item { Layout.preferredHeight: root.model.topGap * ScreenScale.heightFactor }
        Item {
            objectName: "insightsCardChartBox"
            Layout.fillWidth: true
            Layout.preferredHeight: root.model.chartBoxHeight * ScreenScale.heightFactor
            Loader {
                id: card
                objectName: "insightsCardChart"
                anchors.centerIn: parent
                property int madeFor: -1
                // The chart card fits its square into the box.
                scale: card.item && card.item.implicitHeight > 0
                       ? Math.min(1, parent.height / card.item.implicitHeight, parent.width / card.item.implicitWidth) : 1
                function refresh() {
                    if (card.madeFor === root.model.cardKey) return
                    card.madeFor = root.model.cardKey
                    if (root.model.cardModel)
                        card.setSource(root.model.cardSource, { model: root.model.cardModel })
                    else
                        card.source = ""
                }
                Component.onCompleted: card.refresh()
                Connections {
                    target: root.model
                    function onContentChanged() { card.refresh() }
                }
            }
        }
        Item { Layout.fillHeight: true }
        Rectangle {
            objectName: "insightsCardSeeMore"
            Layout.fillWidth: true
            Layout.leftMargin: 10 * ScreenScale.widthFactor
            Layout.rightMargin: 10 * ScreenScale.widthFactor
            Layout.preferredHeight: seeMore.implicitHeight + 40 * ScreenScale.heightFactor
            radius: 20 * ScreenScale.radiusFactor
            color: root.model.boxColor
            Text {
                id: seeMore
                objectName: "insightsCardSeeMoreText"
                anchors.centerIn: parent
                text: root.model.seeMoreText
                textFormat: Text.PlainText
                color: root.model.seeMoreColor
                font.weight: Font.Bold
                font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
            }
        }
        Item { Layout.preferredHeight: 10 * ScreenScale.heightFactor }
    }
}

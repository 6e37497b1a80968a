import QtQuick
import QtQuick.Controls
import Korvella

// The charts tab: one chart card per chart kind in the holder's order, with
// room above the first for the header, which floats over the list: the logo
// with the range's title under it, and the calendar button at the end. The
// header stands on a band of the page's own colour that fades out below it,
// so the cards scrolling up pass under it instead of through its texts.
Item {
    id: root
    objectName: "chartsPage"
    required property InsightsChartsCubit cubit
    // The insights page's colour, under the header.
    property color backdropColor: "#2D2D68"

    ListView {
        id: list
        objectName: "chartsList"
        anchors.fill: parent
        model: root.cubit.charts
        spacing: 20 * ScreenScale.heightFactor
        header: Item { height: 130 * ScreenScale.heightFactor }
        footer: Item { height: 120 * ScreenScale.heightFactor }
        // All five cards are made at once: each loads its chart when it is made.
        cacheBuffer: 3 * height
        boundsBehavior: Flickable.DragAndOvershootBounds
        // The rows read the page's ids, which this qmllint cannot follow into a delegate.
        // qmllint disable unqualified
        delegate: Item {
            id: row
            required property url cardSource
            required property QtObject cardModel
            required property int cardKey
            required property int chartType
            objectName: "chartsRow_" + row.chartType
            width: list.width
            height: card.item ? card.item.implicitHeight : 0
            Loader {
                id: card
                objectName: "chartsRowCard"
                anchors.horizontalCenter: parent.horizontalCenter
                // The card made for this row's key; a new key, a new card.
                property int madeFor: -1
                function refresh() {
                    if (card.madeFor === row.cardKey || !row.cardModel) return
                    card.madeFor = row.cardKey
                    card.setSource(row.cardSource, { model: row.cardModel })
                }
                Component.onCompleted: card.refresh()
                Connections {
                    target: row
                    function onCardKeyChanged() { card.refresh() }
                }
            }
        }
        // qmllint enable unqualified
    }

    Rectangle {
        id: headerBackdrop
        objectName: "chartsHeaderBackdrop"
        width: parent.width
        // Solid down to the header's bottom, then a short fade.
        readonly property real solid: header.y + header.height
        height: headerBackdrop.solid + 24 * ScreenScale.heightFactor
        gradient: Gradient {
            GradientStop { position: 0; color: root.backdropColor }
            GradientStop { position: headerBackdrop.solid / headerBackdrop.height; color: root.backdropColor }
            GradientStop { position: 1; color: Qt.rgba(root.backdropColor.r, root.backdropColor.g, root.backdropColor.b, 0) }
        }
    }

    Item {
        id: header
        objectName: "chartsHeader"
        x: 0
        y: 10 * ScreenScale.heightFactor
        width: parent.width
        height: 90 * ScreenScale.heightFactor

        Column {
            anchors.centerIn: parent
            spacing: 4 * ScreenScale.heightFactor
            KorvellaLogo {
                objectName: "chartsLogo"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150 * ScreenScale.widthFactor
                height: 40 * ScreenScale.heightFactor
            }
            Text {
                objectName: "chartsRangeTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.cubit.rangeTitle
                textFormat: Text.PlainText
                color: "white"
                opacity: 0.7
                font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
            }
        }

        AbstractButton {
            objectName: "chartsCalendarButton"
            anchors.right: parent.right
            anchors.rightMargin: 20 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 44 * ScreenScale.widthFactor
            height: width
            onClicked: root.cubit.showRangeOptions()
            background: Rectangle {
                radius: 12 * ScreenScale.radiusFactor
                color: Qt.rgba(1, 1, 1, 0.12)
            }
            contentItem: Text {
                text: root.cubit.calendarIcon.glyph
                textFormat: Text.PlainText
                font.family: root.cubit.calendarIcon.family
                font.weight: root.cubit.calendarIcon.weight
                font.pixelSize: root.cubit.calendarIcon.size * ScreenScale.fontFactor
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}

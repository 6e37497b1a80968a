pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The muscle balance card: a bar per muscle group (most trained first, at
// most eight), filled to its count against the largest, then the most and
// least trained groups.
Item {
    id: root
    objectName: "muscleBalanceCard"
    required property MuscleBalanceCardPresenter presenter
    // Nothing to show: no height at all.
    visible: root.presenter.showCard
    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: root.presenter.showCard ? panel.implicitHeight : 0

    // One bar: the muscle in a fixed-width label, the track, the count.
    component BarRow: Item {
        id: bar
        required property var modelData
        required property int index
        objectName: "balanceRow" + bar.index
        width: parent ? parent.width : 0
        height: Math.max(muscle.implicitHeight, count.implicitHeight)
        Text {
            id: muscle
            objectName: "balanceMuscle" + bar.index
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 72 * ScreenScale.widthFactor
            text: bar.modelData.muscle
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 12 * ScreenScale.fontFactor
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        CardBar {
            objectName: "balanceBar" + bar.index
            anchors.left: muscle.right
            anchors.leftMargin: 8 * ScreenScale.widthFactor
            anchors.right: count.left
            anchors.rightMargin: 8 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            fraction: bar.modelData.fraction
            tint: bar.modelData.color
        }
        Text {
            id: count
            objectName: "balanceCount" + bar.index
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 28 * ScreenScale.widthFactor
            horizontalAlignment: Text.AlignRight
            text: bar.modelData.count
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 12 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
        }
    }

    CardPanel {
        id: panel
        width: root.width
        panelStyle: "navy"

        CardHeaderRow {
            width: parent.width
            icon: root.presenter.headerIcon
            title: root.presenter.title
        }
        Item { width: 1; height: 12 * ScreenScale.heightFactor }
        Column {
            width: parent.width
            spacing: 8 * ScreenScale.heightFactor
            Repeater {
                model: root.presenter.bars
                BarRow {}
            }
        }
        Item { width: 1; height: 12 * ScreenScale.heightFactor }
        Item {
            width: parent.width
            height: Math.max(most.implicitHeight, least.implicitHeight)
            Text {
                id: most
                objectName: "balanceMost"
                anchors.left: parent.left
                width: parent.width / 2 - 4 * ScreenScale.widthFactor
                text: root.presenter.mostText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: "#4CAF50"
                font.pixelSize: 12 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Text {
                id: least
                objectName: "balanceLeast"
                anchors.right: parent.right
                width: parent.width / 2 - 4 * ScreenScale.widthFactor
                horizontalAlignment: Text.AlignRight
                text: root.presenter.leastText
                textFormat: Text.PlainText
                color: "#F44336"
                font.pixelSize: 12 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
        }
    }
}

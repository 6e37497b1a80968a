pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The comparison card: last week beside this week, four rows with the change
// icon and the row's label between the two values.
CardPanel {
    id: root
    objectName: "comparisonCard"
    required property ComparisonCardPresenter presenter
    panelStyle: "navy"

    Item {
        width: parent.width
        height: Math.max(lastCaption.implicitHeight, thisCaption.implicitHeight) + 8 * ScreenScale.heightFactor
        Text {
            id: lastCaption
            objectName: "lastWeekCaption"
            anchors.left: parent.left
            text: root.presenter.lastWeekCaption
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.54)
            font.pixelSize: 11 * ScreenScale.fontFactor
        }
        Text {
            id: thisCaption
            objectName: "thisWeekCaption"
            anchors.right: parent.right
            text: root.presenter.thisWeekCaption
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 11 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
        }
    }
    Repeater {
        model: root.presenter.rows
        Item {
            id: row
            required property var modelData
            required property int index
            objectName: "comparisonRow" + row.index
            width: parent.width
            height: middle.implicitHeight + 12 * ScreenScale.heightFactor
            Text {
                objectName: "comparisonLast" + row.index
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.lastWeek
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.54)
                font.pixelSize: 14 * ScreenScale.fontFactor
            }
            Column {
                id: middle
                anchors.centerIn: parent
                CardIcon {
                    objectName: "comparisonChange" + row.index
                    anchors.horizontalCenter: parent.horizontalCenter
                    icon: row.modelData.changeIcon
                    color: row.modelData.changeColor
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: row.modelData.label
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.54)
                    font.pixelSize: 10 * ScreenScale.fontFactor
                }
            }
            Text {
                objectName: "comparisonThis" + row.index
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.thisWeek
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 14 * ScreenScale.fontFactor
                font.weight: Font.Bold
            }
            Rectangle {
                visible: row.modelData.divider
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.06)
            }
        }
    }
}

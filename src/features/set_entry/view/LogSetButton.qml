import QtQuick
import Korvella

// The round log button of a set row: a disc that grows as the top card is
// dragged to the right, under a check mark. A tap logs (or un-logs) the set.
Item {
    id: root
    objectName: "logSetButton"

    required property SetRowCubit row
    property bool isTopCard: false
    property real swipeProgress: 0

    readonly property real side: Math.min(75 * ScreenScale.widthFactor, width, height)

    implicitWidth: 75 * ScreenScale.widthFactor
    implicitHeight: implicitWidth

    Rectangle {
        id: circle
        objectName: "logSetCircle"
        anchors.centerIn: parent
        width: root.side
        height: root.side
        radius: width / 2
        color: root.row.logButtonFill
        border.width: root.row.logButtonOutline.a > 0 ? 1 : 0
        border.color: root.row.logButtonOutline

        Rectangle {
            objectName: "logSetDisc"
            anchors.centerIn: parent
            width: parent.width
            height: parent.height
            radius: width / 2
            color: root.row.discColor
            scale: root.row.discScale(root.swipeProgress, root.isTopCard)
            visible: scale > 0
        }
        Checkmark {
            objectName: "logSetCheck"
            anchors.centerIn: parent
            width: parent.width * 0.45
            height: width
            fillColor: root.row.checkColor
        }
    }
    MouseArea {
        objectName: "logSetTapArea"
        anchors.fill: circle
        onClicked: root.row.logTapped()
    }
}

import QtQuick
import QtQuick.Layouts
import Korvella

// A set's fields in one rounded panel: the first field, the log button and a
// column of the remaining fields. The panel's colour is the row holder's.
Rectangle {
    id: root
    objectName: "setSubRow"

    required property SetRowCubit row
    property bool isTopCard: false
    property real swipeProgress: 0

    implicitHeight: Math.max(logButton.implicitHeight, others.implicitHeight, first.implicitHeight) + 20 * ScreenScale.heightFactor
    radius: 15 * ScreenScale.radiusFactor
    color: root.row.rowColor

    Rectangle {
        // The light shadow.
        z: -1
        anchors.fill: parent
        anchors.topMargin: 2 * ScreenScale.heightFactor
        anchors.bottomMargin: -2 * ScreenScale.heightFactor
        radius: parent.radius
        color: Qt.rgba(0, 0, 0, 0.15)
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10 * ScreenScale.widthFactor
        spacing: 8 * ScreenScale.widthFactor

        SetFieldView {
            id: first
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignVCenter
            field: root.row.firstField
        }
        LogSetButton {
            id: logButton
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: implicitWidth
            Layout.preferredHeight: implicitHeight
            row: root.row
            isTopCard: root.isTopCard
            swipeProgress: root.swipeProgress
        }
        Column {
            id: others
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignVCenter
            spacing: 6 * ScreenScale.heightFactor
            // qmllint disable unqualified
            Repeater {
                model: root.row.otherFieldCount
                SetFieldView {
                    required property int index
                    width: others.width
                    field: root.row.otherField(index)
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Korvella

// The compact exercise list of a workout: one rounded box per item (a
// superset's box with its heading and its members), 10 apart.
ColumnLayout {
    id: root
    objectName: "miniWorkoutListView"
    // See MiniWorkoutList::toVariant.
    required property var boxes
    // See MiniWorkoutList::palette.
    required property var palette

    spacing: 0

    // The delegates read the page's ids, which qmllint cannot follow into them.
    // qmllint disable unqualified
    Repeater {
        model: root.boxes
        delegate: ColumnLayout {
            id: box
            required property var modelData
            Layout.fillWidth: true
            spacing: 0
            Rectangle {
                objectName: "miniWorkoutBox"
                Layout.fillWidth: true
                Layout.preferredHeight: inner.implicitHeight + 10 * ScreenScale.heightFactor
                radius: 20 * ScreenScale.radiusFactor
                color: root.palette.box
                ColumnLayout {
                    id: inner
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.margins: 5 * ScreenScale.widthFactor
                    spacing: 2 * ScreenScale.heightFactor
                    Text {
                        objectName: "miniWorkoutSuperSetHeading"
                        visible: box.modelData.isSuperSet
                        Layout.fillWidth: true
                        Layout.leftMargin: 10 * ScreenScale.widthFactor
                        Layout.topMargin: 5 * ScreenScale.heightFactor
                        horizontalAlignment: Text.AlignLeft
                        text: box.modelData.heading
                        textFormat: Text.PlainText
                        color: root.palette.text
                        font.bold: true
                        font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                    }
                    Repeater {
                        model: box.modelData.labels
                        delegate: MiniWorkoutExerciseLabel {
                            required property var modelData
                            Layout.fillWidth: true
                            exercise: modelData
                            palette: root.palette
                        }
                    }
                }
            }
            Item { Layout.preferredHeight: 10 * ScreenScale.heightFactor }
        }
    }
}

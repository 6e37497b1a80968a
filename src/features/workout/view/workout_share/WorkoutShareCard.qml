import QtQuick
import Korvella

// The workout's share card: the kit's share frame, with the controller the
// page builder made, filled with the workout's name, its target muscles and
// its compact exercise list.
Item {
    id: root
    objectName: "workoutShareCard"
    required property ShareCardController controller
    required property string title
    required property string subtitle
    required property var boxes
    required property var listPalette
    property color cardColor: ColorShades.lighten("#1E213E", 0.1)
    property color foregroundColor: "white"

    implicitHeight: frame.implicitHeight

    // The delegates read the page's ids, which qmllint cannot follow into them.
    // qmllint disable unqualified
    Component {
        id: list
        Column {
            Item { width: 1; height: 10 * ScreenScale.heightFactor }
            MiniWorkoutListView {
                width: parent ? parent.width : 0
                boxes: root.boxes
                palette: root.listPalette
            }
        }
    }

    ShareCard {
        id: frame
        objectName: "workoutShareFrame"
        width: root.width
        controller: root.controller
        content: list
        horizontalPadding: 10 * ScreenScale.widthFactor
        horizontalMargin: 0
        title: root.title
        subtitle: root.subtitle
        backgroundColor: root.cardColor
        textColor: root.foregroundColor
    }
}

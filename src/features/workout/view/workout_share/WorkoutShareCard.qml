import QtQuick
import Korvella

// The workout's share card: the app's share frame (handed in by the page
// builder as `frameSource`, with its controller) filled with the workout's
// name, its target muscles and its compact exercise list.
Item {
    id: root
    objectName: "workoutShareCard"
    required property url frameSource
    required property QtObject controller
    required property string title
    required property string subtitle
    required property var boxes
    required property var listPalette
    property color cardColor: ColorShades.lighten("#1E213E", 0.1)
    property color foregroundColor: "white"

    implicitHeight: frame.item ? (frame.item as Item).implicitHeight : 0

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

    Loader {
        id: frame
        objectName: "workoutShareFrame"
        width: root.width
        Component.onCompleted: frame.setSource(root.frameSource, {
            controller: root.controller,
            content: list,
            horizontalPadding: 10 * ScreenScale.widthFactor,
            horizontalMargin: 0
        })
        Binding {
            target: frame.item
            property: "title"
            value: root.title
            when: frame.status === Loader.Ready
        }
        Binding {
            target: frame.item
            property: "subtitle"
            value: root.subtitle
            when: frame.status === Loader.Ready
        }
        Binding {
            target: frame.item
            property: "backgroundColor"
            value: root.cardColor
            when: frame.status === Loader.Ready
        }
        Binding {
            target: frame.item
            property: "textColor"
            value: root.foregroundColor
            when: frame.status === Loader.Ready
        }
    }
}

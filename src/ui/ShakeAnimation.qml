import QtQuick

// A one-shot shake: a sideways translation that swings a few times and comes
// to rest, for a refused action. Put it in the item's `transform` list and
// call start(); `finished` follows the last swing.
Translate {
    id: root

    property real distance: 8
    property int duration: 400
    readonly property bool running: shake.running

    signal finished()

    function start() {
        shake.restart()
    }

    property SequentialAnimation animation: SequentialAnimation {
        id: shake
        NumberAnimation { target: root; property: "x"; to: -root.distance; duration: root.duration / 8 }
        NumberAnimation { target: root; property: "x"; to: root.distance; duration: root.duration / 4 }
        NumberAnimation { target: root; property: "x"; to: -root.distance / 2; duration: root.duration / 4 }
        NumberAnimation { target: root; property: "x"; to: root.distance / 2; duration: root.duration / 4 }
        NumberAnimation { target: root; property: "x"; to: 0; duration: root.duration / 8 }
        ScriptAction { script: root.finished() }
    }
}

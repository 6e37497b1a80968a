import QtQuick
import QtQuick.Controls
import Korvella

// The root window: the app frame, with the routed content inside it.
ApplicationWindow {
    id: window
    required property AppRoot root

    width: 390
    height: 844
    visible: true
    color: "#16163A"
    title: window.root.frame.title
    // The face of the app's language: Japanese, Korean and Chinese draw their
    // Han characters in their own shapes.
    font.family: FontFace.family

    AppFrame {
        objectName: "appFrame"
        anchors.fill: parent
        app: window.root.frame
    }
}

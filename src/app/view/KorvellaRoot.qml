import QtQuick
import QtQuick.Controls
import Korvella

ApplicationWindow {
    id: root
    required property AlertCubit alertCubit

    width: 390
    height: 844
    visible: true
    color: "#16163A"
    title: "Korvella"

    // Routed content goes below the alert layer, which always stays on top.
    Item {
        id: content
        objectName: "routedContent"
        anchors.fill: parent
    }

    AlertPage {
        objectName: "alertLayer"
        anchors.fill: parent
        cubit: root.alertCubit
        z: 1000
    }
}

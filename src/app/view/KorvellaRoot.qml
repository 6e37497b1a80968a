import QtQuick
import QtQuick.Controls
import Korvella

ApplicationWindow {
    id: window
    required property AppRoot root

    width: 390
    height: 844
    visible: true
    color: "#16163A"
    title: "Korvella"
    LayoutMirroring.enabled: window.root.appCubit.rightToLeft
    LayoutMirroring.childrenInherit: true

    // Routed content goes below the alert layer, which always stays on top.
    RouterStackHost {
        id: content
        objectName: "routedContent"
        anchors.fill: parent
        host: window.root.rootHost
    }

    AlertPage {
        objectName: "alertLayer"
        anchors.fill: parent
        cubit: window.root.alertCubit
        z: 1000
    }
}

import QtQuick
import Korvella

// The logo header; it slides up by three times its height while a section
// opens, and back when it closes.
Item {
    id: root
    objectName: "homeHeader"
    required property bool sectionOpen

    implicitHeight: 50 * ScreenScale.heightFactor
    clip: false

    KorvellaLogo {
        id: logo
        objectName: "homeLogo"
        width: 185 * ScreenScale.widthFactor
        height: 50 * ScreenScale.heightFactor
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.sectionOpen ? -3 * root.height : 0
        Behavior on y {
            NumberAnimation { duration: 400; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0] }
        }
    }
}

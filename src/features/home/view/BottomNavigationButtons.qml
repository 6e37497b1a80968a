import QtQuick
import Korvella

// The settings and support buttons in the bottom corners; they slide out of
// the corners while a section opens.
Item {
    id: root
    required property HomeCubit cubit

    readonly property var curve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]

    CustomNavigationButton {
        id: settings
        objectName: "settingsButton"
        anchors.left: parent.left
        anchors.leftMargin: 20 * ScreenScale.widthFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25 * ScreenScale.heightFactor
        icon: root.cubit.settingsIcon
        backgroundColor: "#2D2D68"
        borderColor: ColorShades.lighten("#2D2D68", 0.1)
        enabled: root.cubit.canOpenSettings
        // Shown dimmed while it has nothing to open.
        opacity: enabled ? 1.0 : 0.4
        onClicked: root.cubit.openSettings()
        transform: Translate {
            x: root.cubit.sectionOpen ? -settings.width : 0
            y: root.cubit.sectionOpen ? 1.5 * settings.height : 0
            Behavior on x { NumberAnimation { duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: root.curve } }
            Behavior on y { NumberAnimation { duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: root.curve } }
        }
    }

    CustomNavigationButton {
        id: support
        objectName: "defaultRightButton"
        anchors.right: parent.right
        anchors.rightMargin: 20 * ScreenScale.widthFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25 * ScreenScale.heightFactor
        icon: root.cubit.supportIcon
        backgroundColor: "#2D2D68"
        borderColor: ColorShades.lighten("#2D2D68", 0.1)
        enabled: root.cubit.canAskQuestion
        opacity: enabled ? 1.0 : 0.4
        onClicked: root.cubit.askQuestion()
        transform: Translate {
            x: root.cubit.sectionOpen ? support.width : 0
            y: root.cubit.sectionOpen ? 1.5 * support.height : 0
            Behavior on x { NumberAnimation { duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: root.curve } }
            Behavior on y { NumberAnimation { duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: root.curve } }
        }
    }
}

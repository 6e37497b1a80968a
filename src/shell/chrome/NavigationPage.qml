import QtQuick
import Korvella

// The navigation chrome: a transparent layer over the routed content with the
// start-corner button, the compass button and its pie menu, and the workout
// pill. Everything it shows comes from `chrome`.
Item {
    id: root
    required property NavigationChromeController chrome

    // The radial-menu canvas the pie menu opens on; without one it opens
    // over the chrome itself.
    property RadialMenuCanvas menuCanvas: null

    readonly property real w: ScreenScale.widthFactor
    readonly property real h: ScreenScale.heightFactor

    LayoutMirroring.enabled: chrome.rightToLeft
    LayoutMirroring.childrenInherit: true

    NumberAnimation on opacity {
        from: 0; to: 1; duration: 400; easing.type: Easing.OutCubic
    }

    // What the slots' children are made with.
    readonly property var slotChildProperties: ({"chrome": root.chrome})

    // A slot's child is made for one key of its slot: while that key is the
    // slot's, it follows the chrome; once the slot has moved on, it keeps its
    // look while it slides out.
    Component {
        id: leftButtonComponent
        CustomNavigationButton {
            id: button
            required property NavigationChromeController chrome
            property string madeFor
            readonly property bool live: madeFor === button.chrome.leftButtonKey
            icon: button.chrome.leftButtonIcon
            backgroundColor: button.chrome.leftButtonBackground
            borderColor: button.chrome.leftButtonBorder
            rotation: button.chrome.leftButtonRotation
            Binding on icon { when: button.live; value: button.chrome.leftButtonIcon; restoreMode: Binding.RestoreNone }
            Binding on backgroundColor {
                when: button.live; value: button.chrome.leftButtonBackground; restoreMode: Binding.RestoreNone
            }
            Binding on borderColor {
                when: button.live; value: button.chrome.leftButtonBorder; restoreMode: Binding.RestoreNone
            }
            Binding on rotation {
                when: button.live; value: button.chrome.leftButtonRotation; restoreMode: Binding.RestoreNone
            }
            Behavior on rotation {
                NumberAnimation {
                    duration: 300
                    easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
                }
            }
            Component.onCompleted: {
                button.madeFor = button.chrome.leftButtonKey
                button.objectName = button.madeFor
            }
            onClicked: if (button.live) button.chrome.pressLeftButton()
        }
    }

    Component {
        id: compassComponent
        CustomNavigationButton {
            id: compass
            required property NavigationChromeController chrome
            // The pie menu, whose coordinates the chrome takes.
            required property Item menu
            objectName: "compassButton"
            icon: compass.chrome.compassIcon
            backgroundColor: compass.chrome.defaultButtonBackground
            borderColor: compass.chrome.defaultButtonBorder

            // The menu opens on the press itself; dragging onto an action
            // and letting go runs it.
            MouseArea {
                anchors.fill: parent
                enabled: compass.chrome.rightButtonVisible
                // The chrome places the menu in design units of the
                // menu's width.
                onPressed: (mouse) => {
                    const centre = mapToItem(compass.menu, width / 2, height / 2)
                    const unit = ScreenScale.widthFactor
                    compass.chrome.openPie(centre.x / unit, centre.y / unit)
                }
                onPositionChanged: (mouse) => {
                    const p = mapToItem(compass.menu, mouse.x, mouse.y)
                    const unit = ScreenScale.widthFactor
                    compass.chrome.hoverPie(p.x / unit, p.y / unit)
                }
                onReleased: (mouse) => compass.chrome.releasePie()
            }
        }
    }

    Component {
        id: pillComponent
        Rectangle {
            id: pill
            required property NavigationChromeController chrome
            objectName: "workoutPill"
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            radius: 60 * ScreenScale.radiusFactor
            color: pill.chrome.defaultButtonBackground

            Text {
                id: pillText
                objectName: "workoutPillText"
                anchors.centerIn: parent
                text: pill.chrome.pillText
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                font.weight: Font.Bold
                Behavior on text {
                    SequentialAnimation {
                        NumberAnimation { target: pillText; property: "opacity"; to: 0; duration: 150 }
                        PropertyAction {}
                        NumberAnimation { target: pillText; property: "opacity"; to: 1; duration: 150 }
                    }
                }
            }
        }
    }

    Item {
        id: bottomRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20 * root.w
        anchors.rightMargin: 20 * root.w
        anchors.bottomMargin: (15 + 10) * root.h
        height: 55 * root.w

        AnimatedSlideSwitcher {
            id: leftSlot
            objectName: "leftSlot"
            anchors.left: parent.left
            width: 55 * root.w
            height: parent.height
            clip: true
            key: root.chrome.leftButtonKey
            sourceComponent: root.chrome.leftButtonKey !== "" ? leftButtonComponent : null
            childProperties: root.slotChildProperties
            startOffset: Qt.point(root.chrome.leftSlideFrom, 0)
            duration: 300
        }

        AnimatedSlideSwitcher {
            id: rightSlot
            objectName: "rightSlot"
            anchors.right: parent.right
            width: 55 * root.w
            height: parent.height
            clip: true
            key: root.chrome.rightButtonKey
            sourceComponent: root.chrome.rightButtonVisible ? compassComponent : null
            childProperties: ({"chrome": root.chrome, "menu": pieMenu})
            startOffset: Qt.point(root.chrome.rightSlideFrom, 0)
            duration: 300
        }
    }

    AnimatedSlideSwitcher {
        id: pillSlot
        objectName: "pillSlot"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25 * root.h
        width: parent.width * 0.45
        height: 55 * root.w
        clip: true
        key: root.chrome.pillVisible ? "workoutPill" : ""
        sourceComponent: root.chrome.pillVisible ? pillComponent : null
        childProperties: root.slotChildProperties
        startOffset: Qt.point(0, 2)
        duration: 500
    }

    // The pie menu over a dark veil, centred on the compass. The chrome
    // places its buttons in design units; the menu is round, so both axes
    // scale by the width factor.
    Rectangle {
        id: pieMenu
        objectName: "pieMenu"
        parent: root.menuCanvas ? root.menuCanvas.menuLayer : root
        anchors.fill: parent
        visible: root.chrome.pieOpen
        color: root.chrome.pieOverlayColor

        MouseArea {
            anchors.fill: parent
            onPressed: (mouse) => root.chrome.hoverPie(mouse.x / root.w, mouse.y / root.w)
            onPositionChanged: (mouse) => root.chrome.hoverPie(mouse.x / root.w, mouse.y / root.w)
            onReleased: (mouse) => {
                if (!root.chrome.releasePie()) root.chrome.closePie()
            }
        }

        Repeater {
            model: root.chrome.pieActions
            delegate: Rectangle {
                id: action
                required property string actionId
                required property iconGlyph icon
                required property real buttonX
                required property real buttonY
                required property real buttonSize
                required property color buttonColor
                required property bool enabled
                objectName: "pieAction_" + action.actionId
                // Dimmed while its page or service shows nothing yet.
                opacity: action.enabled ? 1 : 0.35
                readonly property real unit: ScreenScale.widthFactor
                x: action.buttonX * action.unit
                y: action.buttonY * action.unit
                width: action.buttonSize * action.unit
                height: width
                radius: width / 2
                color: action.buttonColor

                Text {
                    anchors.centerIn: parent
                    text: action.icon.glyph
                    font.family: action.icon.family
                    font.weight: action.icon.weight
                    font.pixelSize: action.icon.size * ScreenScale.fontFactor
                    color: "white"
                    textFormat: Text.PlainText
                }
            }
        }

        Text {
            objectName: "pieTooltip"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.3
            text: root.chrome.pieTooltip
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: AppTheme.headlineMediumSize * ScreenScale.fontFactor
        }
    }
}

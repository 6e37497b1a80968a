import QtQuick
import Korvella

// The navigation chrome: a transparent layer over the routed content with the
// start-corner button, the compass button and its pie menu, and the workout
// pill. Everything it shows comes from `chrome`.
Item {
    id: root
    required property NavigationChromeController chrome

    // The switcher every slot uses.
    component Slot: ChromeSlotSwitcher {}

    readonly property real w: ScreenScale.widthFactor
    property bool pieOpen: false
    property point pressPoint
    property string hoveredAction

    LayoutMirroring.enabled: chrome.rightToLeft
    LayoutMirroring.childrenInherit: true

    opacity: 0
    NumberAnimation on opacity {
        from: 0; to: 1; duration: 400; easing.type: Easing.OutCubic
    }

    function openPie(centre) {
        root.pressPoint = centre
        root.hoveredAction = ""
        root.pieOpen = true
    }
    function hover(x, y) {
        root.hoveredAction = root.chrome.pieActionAt(x - root.pressPoint.x, y - root.pressPoint.y)
    }
    function release() {
        const action = root.hoveredAction
        if (action !== "") {
            root.pieOpen = false
            root.hoveredAction = ""
            root.chrome.triggerPieAction(action)
        }
        return action !== ""
    }

    Item {
        id: bottomRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 15 + 10
        height: 55 * root.w

        Slot {
            id: leftSlot
            objectName: "leftSlot"
            anchors.left: parent.left
            width: 55 * root.w
            height: parent.height
            key: root.chrome.leftButtonKey
            slideFromX: root.chrome.leftSlideFrom
            duration: 300

            CustomNavigationButton {
                objectName: root.chrome.leftButtonKey
                visible: root.chrome.leftButtonKey !== ""
                icon: root.chrome.leftButtonIcon
                backgroundColor: root.chrome.leftButtonBackground
                borderColor: root.chrome.leftButtonBorder
                rotation: root.chrome.leftButtonRotation
                Behavior on rotation {
                    NumberAnimation {
                        duration: 300
                        easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
                    }
                }
                onClicked: root.chrome.pressLeftButton()
            }
        }

        Slot {
            id: rightSlot
            objectName: "rightSlot"
            anchors.right: parent.right
            width: 55 * root.w
            height: parent.height
            key: root.chrome.rightButtonKey
            slideFromX: root.chrome.rightSlideFrom
            duration: 300

            CustomNavigationButton {
                id: compass
                objectName: "compassButton"
                visible: root.chrome.rightButtonVisible
                icon: root.chrome.compassIcon
                backgroundColor: root.chrome.defaultButtonBackground
                borderColor: root.chrome.defaultButtonBorder

                // The menu opens on the press itself; dragging onto an action
                // and letting go runs it.
                MouseArea {
                    anchors.fill: parent
                    enabled: compass.visible
                    onPressed: (mouse) => root.openPie(mapToItem(root, width / 2, height / 2))
                    onPositionChanged: (mouse) => {
                        const p = mapToItem(root, mouse.x, mouse.y)
                        root.hover(p.x, p.y)
                    }
                    onReleased: (mouse) => root.release()
                }
            }
        }
    }

    Slot {
        id: pillSlot
        objectName: "pillSlot"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25
        width: parent.width * 0.45
        height: 55 * root.w
        key: root.chrome.pillVisible ? "workoutPill" : ""
        slideFromY: 2
        duration: 500

        Rectangle {
            objectName: "workoutPill"
            visible: root.chrome.pillVisible
            anchors.fill: parent
            radius: 60
            color: root.chrome.defaultButtonBackground

            Text {
                id: pillText
                objectName: "workoutPillText"
                anchors.centerIn: parent
                text: root.chrome.pillText
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 14 * ScreenScale.fontFactor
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

    // The pie menu over a dark veil, centred on the compass.
    Rectangle {
        id: pieMenu
        objectName: "pieMenu"
        anchors.fill: parent
        visible: root.pieOpen
        color: root.chrome.pieOverlayColor

        MouseArea {
            anchors.fill: parent
            onPressed: (mouse) => root.hover(mouse.x, mouse.y)
            onPositionChanged: (mouse) => root.hover(mouse.x, mouse.y)
            onReleased: (mouse) => {
                if (!root.release()) root.pieOpen = false
            }
        }

        Repeater {
            model: root.chrome.pieActions
            delegate: Rectangle {
                required property string actionId
                required property iconSpec icon
                required property real offsetX
                required property real offsetY
                objectName: "pieAction_" + actionId
                width: root.chrome.pieButtonSize
                height: width
                radius: width / 2
                x: root.pressPoint.x + offsetX - width / 2
                y: root.pressPoint.y + offsetY - height / 2
                color: root.hoveredAction === actionId ? root.chrome.pieHoverColor : root.chrome.pieActionColor

                Text {
                    anchors.centerIn: parent
                    text: parent.icon.glyph
                    font.family: parent.icon.family
                    font.weight: parent.icon.weight
                    font.pixelSize: parent.icon.size
                    color: "white"
                    textFormat: Text.PlainText
                }
            }
        }

        Text {
            objectName: "pieTooltip"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.3
            text: root.hoveredAction === "" ? "" : root.chrome.pieTitleOf(root.hoveredAction)
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 28 * ScreenScale.fontFactor
        }
    }
}

import QtQuick
import Korvella

// The coach's top bar: the backdrop band, the title row and the button row.
// Each part moves toward where the newest state puts it (its presenter
// decides), so a state that flips back reverses the movement smoothly.
Item {
    id: root
    objectName: "assistantTopBar"

    required property AssistantPagePresenter presenter
    // The top safe-area inset (the desktop has none).
    property real topInset: 0

    signal closeTapped()
    signal supportTapped()

    readonly property var standardCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]

    height: backdrop.height

    // The backdrop band: the page colour, opaque to 70 % of its height,
    // transparent at the bottom.
    Item {
        id: backdrop
        objectName: "topBarBackdrop"
        width: root.width
        height: root.topInset + 80 * ScreenScale.heightFactor
        transform: Translate {
            x: root.presenter.backdropOffsetX * backdrop.width
            Behavior on x { NumberAnimation { duration: 800; easing.type: Easing.BezierSpline; easing.bezierCurve: root.standardCurve } }
        }
        Rectangle {
            anchors.fill: parent
            visible: root.presenter.backdropFilled
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#1E213E" }
                GradientStop { position: 0.7; color: "#1E213E" }
                GradientStop { position: 1.0; color: Qt.rgba(0x1E / 255, 0x21 / 255, 0x3E / 255, 0) }
            }
        }
    }

    // The title row: always left to right.
    Row {
        id: title
        objectName: "topBarTitle"
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: root.presenter.titleCenterOffset * ScreenScale.widthFactor
        y: root.topInset + 10 * ScreenScale.heightFactor
        spacing: 5 * ScreenScale.widthFactor
        transform: Translate {
            y: root.presenter.titleOffsetY * title.height
            Behavior on y { NumberAnimation { duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: root.standardCurve } }
        }
        KorvellaLogo {
            objectName: "topBarLogo"
            width: 155 * ScreenScale.widthFactor
            height: 34 * ScreenScale.heightFactor
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "topBarAi"
            anchors.verticalCenter: parent.verticalCenter
            text: Translations.current.text("ai")
            textFormat: Text.PlainText
            color: "#007AFF"
            font.weight: 900
            font.pixelSize: 20 * ScreenScale.fontFactor
        }
    }

    // The button row: close at the start, support at the end.
    Item {
        objectName: "topBarButtons"
        width: root.width
        height: close.height
        y: root.topInset + 5 * ScreenScale.heightFactor

        CustomNavigationButton {
            id: close
            objectName: "closeButton"
            anchors.left: parent.left
            visible: root.presenter.closeShown
            enabled: root.presenter.closeShown && root.presenter.closeOffsetX === 0
            filled: false
            icon: root.presenter.closeIcon
            iconSize: 30
            iconColor: "white"
            backgroundColor: "transparent"
            borderColor: "transparent"
            transform: Translate {
                x: root.presenter.closeOffsetX * close.width
                Behavior on x { NumberAnimation { duration: 800; easing.type: Easing.BezierSpline; easing.bezierCurve: root.standardCurve } }
            }
            onClicked: root.closeTapped()
        }
        CustomNavigationButton {
            id: support
            objectName: "supportButton"
            anchors.right: parent.right
            visible: root.presenter.supportShown
            filled: false
            enabled: root.presenter.canAskSupport
            opacity: enabled ? 1.0 : 0.4
            icon: root.presenter.supportIcon
            iconSize: 30
            iconColor: "white"
            backgroundColor: "transparent"
            borderColor: "transparent"
            transform: Translate {
                x: root.presenter.supportOffsetX * support.width
                Behavior on x { NumberAnimation { duration: 800; easing.type: Easing.BezierSpline; easing.bezierCurve: root.standardCurve } }
            }
            onClicked: root.supportTapped()
        }
    }

    // A chat without a model says so before the user types.
    Text {
        objectName: "notConfiguredNotice"
        visible: root.presenter.showsNotConfiguredNotice
        anchors.top: backdrop.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20 * ScreenScale.widthFactor
        anchors.rightMargin: 20 * ScreenScale.widthFactor
        text: Translations.current.text("ai_not_configured_description")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Qt.rgba(1, 1, 1, 0.7)
        font.pixelSize: 12 * ScreenScale.fontFactor
    }
}

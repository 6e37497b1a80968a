import QtQuick
import Korvella

// The set entry page's content, back to front: the dimming layer while the
// keyboard is open, the fade-in cover, the card stack (lifted while the
// keyboard is open), the bottom gradient and the action buttons.
Rectangle {
    id: root
    objectName: "setEntryContentPage"

    required property SetEntryPageCubit cubit
    required property SetCardStackCubit stackCubit
    property ExerciseHistoryCardCubit historyCard: null
    property real topInset: 0

    color: "#2D2D68"

    Rectangle {
        objectName: "setEntryDimLayer"
        anchors.fill: parent
        color: "black"
        opacity: root.cubit.isKeyboardOpen ? 0.45 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 400 } }
        // Open, it takes the touches beside the cards.
        MouseArea {
            anchors.fill: parent
            enabled: root.cubit.isKeyboardOpen
        }
    }

    Rectangle {
        objectName: "setEntryOverlay"
        anchors.fill: parent
        color: root.color
        enabled: false
        SequentialAnimation on opacity {
            PropertyAction { value: 1 }
            PauseAnimation { duration: 200 }
            NumberAnimation { to: 0; duration: 1000 }
        }
    }

    SetCardStack {
        id: stack
        objectName: "setCardStack"
        width: root.width
        height: root.height
        stack: root.stackCubit
        historyCard: root.historyCard
        topInset: root.topInset
        transform: Translate {
            objectName: "setCardStackLift"
            y: -root.stackCubit.liftFraction * stack.height
            Behavior on y { NumberAnimation { duration: 400; easing.type: Easing.InOutCubic } }
        }
    }

    Rectangle {
        objectName: "setEntryBottomGradient"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 140 * ScreenScale.heightFactor
        enabled: false
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.6; color: root.color }
            GradientStop { position: 1; color: root.color }
        }
    }

    SetEntryActionButtions {
        anchors.fill: parent
        cubit: root.cubit
        topInset: root.topInset
    }
}

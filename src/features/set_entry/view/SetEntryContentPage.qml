import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// The set entry page's content, back to front: the dimming and blurring
// layer while the keyboard is open, the fade-in cover, the card stack
// (lifted while the keyboard is open), the bottom gradient and the action
// buttons. The blur, of what lies under the layer, runs where shaders run;
// elsewhere the layer only dims.
Rectangle {
    id: root
    objectName: "setEntryContentPage"

    required property SetEntryPageCubit cubit
    required property SetCardStackCubit stackCubit
    property ExerciseHistoryCardCubit historyCard: null
    property real topInset: 0

    color: "#2D2D68"

    // What lies under the layer: the page's own background.
    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: root.color
    }

    Item {
        objectName: "setEntryDimLayer"
        anchors.fill: parent
        opacity: root.cubit.isKeyboardOpen ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 400 } }
        FastBlur {
            objectName: "setEntryBlur"
            anchors.fill: parent
            visible: GraphicsInfo.api !== GraphicsInfo.Software
            source: backdrop
            radius: 32 * ScreenScale.radiusFactor
        }
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: 0.45
        }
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

    // The logo in the top bar's middle, behind the cards: the keyboard lifts
    // the top card's video panel up there, over it.
    KorvellaLogo {
        objectName: "setEntryLogo"
        x: (root.width - width) / 2
        y: buttons.topBarY + (buttons.topBarHeight - height) / 2
        height: 30 * ScreenScale.heightFactor
        width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : height
        color: "white"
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
        id: buttons
        anchors.fill: parent
        cubit: root.cubit
        topInset: root.topInset
    }
}

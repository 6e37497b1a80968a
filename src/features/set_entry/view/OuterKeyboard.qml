import QtQuick
import Korvella

// The key area: the middle panel on eight tenths of the width and, in
// neutral mode, the side keys on the other two tenths, slid in from the
// start edge when they appear.
Item {
    id: root
    objectName: "outerKeyboard"

    required property WorkoutKeyboardCubit cubit

    Row {
        anchors.fill: parent

        Column {
            width: root.width * 0.8
            Item { width: 1; height: 10 * ScreenScale.heightFactor }
            InnerKeyboard {
                width: parent.width
                cubit: root.cubit
            }
            Item { width: 1; height: 10 * ScreenScale.heightFactor }
        }

        Item {
            width: root.width * 0.2
            height: root.height
            clip: true
            Column {
                id: sideKeys
                objectName: "sideKeys"
                width: parent.width
                visible: root.cubit.showSideKeys
                x: root.cubit.showSideKeys ? 0 : -width
                Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.InOutQuad } }

                Item { width: 1; height: 10 * ScreenScale.heightFactor }
                NumberKey {
                    objectName: "closeKey"
                    width: parent.width
                    height: root.cubit.keyHeight * ScreenScale.heightFactor
                    key: root.cubit.closeKey
                    keyIcon: root.cubit.keyIcon(root.cubit.closeKey)
                    onPressedKey: (key) => root.cubit.keyPressed(key)
                }
                NumberKey {
                    objectName: "incrementKey"
                    width: parent.width
                    height: root.cubit.keyHeight * ScreenScale.heightFactor
                    key: root.cubit.incrementKey
                    keyIcon: root.cubit.keyIcon(root.cubit.incrementKey)
                    onPressedKey: root.cubit.incrementAction()
                }
                NumberKey {
                    objectName: "decrementKey"
                    width: parent.width
                    height: root.cubit.keyHeight * ScreenScale.heightFactor
                    key: root.cubit.decrementKey
                    keyIcon: root.cubit.keyIcon(root.cubit.decrementKey)
                    onPressedKey: root.cubit.decrementAction()
                }
                // The start-timer key, for an exercise time only.
                NumberKey {
                    objectName: "startTimerKey"
                    visible: root.cubit.showStartTimerKey
                    width: parent.width
                    height: visible ? root.cubit.keyHeight * ScreenScale.heightFactor : 0
                    key: root.cubit.startTimerKey
                    keyIcon: root.cubit.keyIcon(root.cubit.startTimerKey)
                    onPressedKey: (key) => root.cubit.keyPressed(key)
                }
                Item { width: 1; height: root.cubit.showStartTimerKey ? 15 * ScreenScale.heightFactor : 0 }
            }
        }
    }
}

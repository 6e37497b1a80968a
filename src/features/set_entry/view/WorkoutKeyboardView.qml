import QtQuick
import QtQuick.Controls
import Korvella

// The workout keyboard, in the frame's layer 4: one block at the bottom of
// the screen, slid fully below it while closed (400 ms, fast-out-slow-in).
// The block can be pulled down; its holder decides where it may go and
// closes the keyboard past 80 points. Above the body, in neutral mode, the
// copy button; in the body the middle panel (pad, time or band panel) and
// the side keys.
Item {
    id: root
    objectName: "workoutKeyboardViewRoot"

    required property WorkoutKeyboardCubit cubit
    readonly property color keyboardBlue: "#007AFF"

    // On a computer, its keyboard types into the bound field while this one
    // is open, as the on-screen keys do.
    Keys.onPressed: event => { event.accepted = root.cubit.hardwareKeyPressed(event.key, event.text) }
    Connections {
        target: root.cubit
        function onIsOpenChanged() {
            if (root.cubit.isOpen) root.forceActiveFocus()
        }
    }

    Flickable {
        id: block
        objectName: "keyboardBlock"
        width: root.width
        height: content.height
        y: root.cubit.isOpen ? root.height - block.height : root.height
        Behavior on y {
            NumberAnimation {
                duration: 400
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
            }
        }
        contentWidth: block.width
        contentHeight: block.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        onContentYChanged: {
            const allowed = root.cubit.scrollPositionChanged(block.contentY)
            if (allowed !== block.contentY) block.contentY = allowed
        }

        Column {
            id: content
            width: block.width

            // 1. The copy button, at the end of its row.
            Item {
                width: content.width
                height: copyButton.height
                visible: root.cubit.showCopyButton
                Button {
                    id: copyButton
                    objectName: "copyButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 15 * ScreenScale.widthFactor
                    height: 36 * ScreenScale.heightFactor
                    leftPadding: 14 * ScreenScale.widthFactor
                    rightPadding: 14 * ScreenScale.widthFactor
                    background: Rectangle {
                        radius: 30 * ScreenScale.radiusFactor
                        color: root.keyboardBlue
                        border.width: 0.5
                        border.color: "black"
                    }
                    contentItem: Row {
                        spacing: 5 * ScreenScale.widthFactor
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.cubit.copyIcon().glyph
                            font.family: root.cubit.copyIcon().family
                            font.pixelSize: 15 * ScreenScale.fontFactor
                            color: "white"
                            textFormat: Text.PlainText
                        }
                        Text {
                            objectName: "copyButtonLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            text: Translations.current.text("copy_to_next_sets")
                            color: "white"
                            font.bold: true
                            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                            textFormat: Text.PlainText
                        }
                    }
                    onClicked: root.cubit.copySetAction()
                }
            }
            // 2. A gap.
            Item { width: 1; height: 10 * ScreenScale.heightFactor }
            // 3. The body.
            Rectangle {
                id: body
                objectName: "keyboardBody"
                width: content.width
                height: (290 + 10) * ScreenScale.heightFactor
                color: root.keyboardBlue
                radius: 10 * ScreenScale.radiusFactor
                border.width: 0.5
                border.color: "black"
                // Only the top corners are rounded.
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 10 * ScreenScale.heightFactor
                    color: root.keyboardBlue
                }

                OuterKeyboard {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.leftMargin: 10 * ScreenScale.widthFactor
                    anchors.rightMargin: 10 * ScreenScale.widthFactor
                    height: 290 * ScreenScale.heightFactor
                    cubit: root.cubit
                }
            }
        }
    }
}

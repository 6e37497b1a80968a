import QtQuick
import Korvella

// One workout answer of the coach: the coach's text (or the workout's
// explanation) in a bubble, the workout's card and the button that puts the
// workout to use. A tap on the card does what the button does.
Item {
    id: root
    objectName: "workoutAnswerView"
    required property WorkoutAnswerModel model

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width

        Item {
            objectName: "workoutAnswerBubbleRow"
            visible: root.model.showsBubble
            width: column.width
            height: visible ? bubble.height : 0

            Rectangle {
                id: bubble
                objectName: "workoutAnswerBubble"
                // On the coach's side: the start, in either direction.
                anchors.left: parent.left
                anchors.leftMargin: 12 * ScreenScale.widthFactor
                width: Math.min(bubbleText.implicitWidth + 28 * ScreenScale.widthFactor, column.width * 0.85)
                height: bubbleText.implicitHeight + 20 * ScreenScale.heightFactor
                radius: 18 * ScreenScale.radiusFactor
                color: Qt.rgba(0x2D / 255, 0x2D / 255, 0x68 / 255, 0.9)

                Text {
                    id: bubbleText
                    objectName: "workoutAnswerText"
                    x: 14 * ScreenScale.widthFactor
                    y: 10 * ScreenScale.heightFactor
                    width: bubble.width - 28 * ScreenScale.widthFactor
                    text: root.model.bubbleText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: "white"
                    font.pixelSize: root.model.bubbleIsExplanation ? AppTheme.bodyMediumSize * ScreenScale.fontFactor
                                                                     : AppTheme.bodyMediumSize
                }
            }
        }

        Item { width: 1; height: 8 * ScreenScale.heightFactor }

        Item {
            id: cardSlot
            objectName: "workoutAnswerCardSlot"
            x: 12 * ScreenScale.widthFactor
            width: column.width - 24 * ScreenScale.widthFactor
            height: cardLoader.item ? (cardLoader.item as Item).implicitHeight : 0
            opacity: 0
            transform: [
                Translate { id: rise; y: root.model.cardRiseFrom },
                Scale {
                    id: grow
                    origin.x: cardSlot.width / 2
                    origin.y: cardSlot.height / 2
                    xScale: grow.factor
                    yScale: grow.factor
                    property real factor: root.model.cardGrowFrom
                }
            ]

            // Below the card, so that the card's own controls keep their taps.
            MouseArea {
                objectName: "workoutAnswerCardTap"
                anchors.fill: parent
                onClicked: root.model.activate()
            }
            Loader {
                id: cardLoader
                objectName: "workoutAnswerCard"
                width: cardSlot.width
                Component.onCompleted: {
                    if (root.model.hasCard) cardLoader.setSource(root.model.cardSource, root.model.cardProperties)
                }
                onItemChanged: if (cardLoader.item) (cardLoader.item as Item).width = Qt.binding(() => cardLoader.width)
            }
            ShimmerSweep {
                id: shimmer
                anchors.fill: parent
                duration: root.model.shimmerMs
                cornerRadius: 15
            }

            SequentialAnimation {
                id: entrance
                running: true
                PauseAnimation { duration: root.model.cardDelayMs }
                ScriptAction { script: shimmer.start() }
                ParallelAnimation {
                    NumberAnimation {
                        target: cardSlot; property: "opacity"; to: 1
                        duration: root.model.cardFadeMs
                    }
                    NumberAnimation {
                        target: rise; property: "y"; to: 0
                        duration: root.model.cardRiseMs; easing.type: Easing.OutCubic
                    }
                    SequentialAnimation {
                        PauseAnimation { duration: root.model.cardGrowDelayMs }
                        NumberAnimation {
                            target: grow; property: "factor"; to: 1
                            duration: root.model.cardRiseMs; easing.type: Easing.OutCubic
                        }
                    }
                }
            }
        }

        Item { width: 1; height: 12 * ScreenScale.heightFactor }

        ActionButton {
            id: button
            objectName: "workoutAnswerButton"
            x: 12 * ScreenScale.widthFactor
            width: column.width - 24 * ScreenScale.widthFactor
            title: root.model.buttonTitle
            disabled: root.model.buttonDisabled
            leading: root.model.showsCheck ? checkMark : null
            onClicked: root.model.activate()
            // The disabled look comes on top of the fade-in.
            property real shown: 0
            opacity: (root.model.buttonDisabled ? 0.5 : 1) * button.shown
        }
        SequentialAnimation {
            running: true
            PauseAnimation { duration: root.model.buttonDelayMs }
            NumberAnimation { target: button; property: "shown"; from: 0; to: 1; duration: root.model.buttonFadeMs }
        }

        Item { width: 1; height: 12 * ScreenScale.heightFactor }
    }

    // The mark reads the view's holder, which qmllint cannot follow into a component.
    // qmllint disable unqualified
    Component {
        id: checkMark
        Text {
            objectName: "workoutAnswerCheck"
            text: root.model.checkIcon.glyph
            font.family: root.model.checkIcon.family
            font.pixelSize: 20 * ScreenScale.fontFactor
            color: "white"
            textFormat: Text.PlainText
        }
    }
    // qmllint enable unqualified
}

import QtQuick
import Korvella

// The tour's set-card step: the instruction row, the two demo set cards in a
// card swiper, then the benefits card, which fades in once both cards are
// gone while the row and the stack fold away; room for Continue below.
// The card delegate is made by the swiper, outside this file's context.
// qmllint disable unqualified
Item {
    id: root
    objectName: "demoSetCardSwiper"

    required property DemoSetCardSwiperModel model

    readonly property real screenWidth: root.Window.window ? root.Window.window.width : root.width

    width: root.parent ? root.parent.width : 0
    implicitHeight: content.implicitHeight + root.model.bottomSpace * ScreenScale.heightFactor
    height: implicitHeight

    Column {
        id: content
        width: root.width
        spacing: 0

        // 1. The instruction row; it folds up towards its top edge at the end.
        Item {
            id: instruction
            objectName: "setCardInstruction"
            width: parent.width
            clip: true
            readonly property real fullHeight: instructionRow.implicitHeight
            height: root.model.completed ? 0 : fullHeight
            opacity: root.model.completed ? 0 : 1
            visible: height > 0
            Behavior on height { NumberAnimation { duration: 400; easing.type: Easing.InCubic } }
            Behavior on opacity { NumberAnimation { duration: 400; easing.type: Easing.InCubic } }
            // The arrows point the way the card moves on screen, in every language.
            Row {
                id: instructionRow
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8 * ScreenScale.widthFactor
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.leadingIcon.glyph
                    font.family: root.model.leadingIcon.family
                    font.pixelSize: root.model.leadingIcon.size * ScreenScale.fontFactor
                    color: root.model.instructionColor
                }
                Text {
                    objectName: "setCardInstructionText"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, root.width - 100 * ScreenScale.widthFactor)
                    text: root.model.instructionText
                    textFormat: Text.PlainText
                    color: root.model.instructionColor
                    font.pixelSize: 15 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.trailingIcon.glyph
                    font.family: root.model.trailingIcon.family
                    font.pixelSize: root.model.trailingIcon.size * ScreenScale.fontFactor
                    color: root.model.instructionColor
                }
            }
        }

        // 2. The card stack: 260 high, 20 above and 50 below; it folds away too.
        Item {
            id: stackArea
            objectName: "setCardStackArea"
            width: parent.width
            readonly property real fullHeight: (20 + root.model.stackHeight + 50) * ScreenScale.heightFactor
            height: root.model.completed ? 0 : fullHeight
            opacity: root.model.completed ? 0 : 1
            visible: height > 0
            Behavior on height { NumberAnimation { duration: 400; easing.type: Easing.InCubic } }
            Behavior on opacity { NumberAnimation { duration: 400; easing.type: Easing.InCubic } }

            CardSwiper {
                id: swiper
                objectName: "demoCardSwiper"
                y: 20 * ScreenScale.heightFactor
                width: parent.width
                height: root.model.stackHeight * ScreenScale.heightFactor
                numberOfCards: root.model.numberOfCards
                startIndex: 0
                backgroundDepth: 1
                allowUp: false
                allowDown: false
                allowLeft: root.model.allowLeft
                allowRight: root.model.allowRight
                durationMs: root.model.swipeDurationMs
                maxAngle: root.model.stack.maxCardAngle
                threshold: root.model.stack.swipeThreshold
                backgroundScale: root.model.stack.backgroundScale
                controller: root.model.stack.controller
                onActivityStarted: root.model.swipeBegan()
                onDragged: root.model.cardDragged()
                onActivityEnded: (previous, target, kind) => root.model.swipeEnded(previous, target, kind)
                onAllSwiped: root.model.stackEnded()
                cardDelegate: Component {
                    SetCard {
                        stack: root.model.stack
                        isTopCard: cardIndex === swiper.stack.topIndex
                        firstFrameDrawn: true
                        screenWidth: root.screenWidth
                    }
                }
            }
        }

        // 3. The benefits: present but transparent until the end.
        Rectangle {
            id: benefits
            objectName: "setCardBenefits"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 40 * ScreenScale.widthFactor
            height: benefitColumn.implicitHeight + 32 * ScreenScale.heightFactor
            radius: 20 * ScreenScale.radiusFactor
            border.width: 1
            border.color: root.model.cardBorder
            gradient: Gradient {
                GradientStop { position: 0; color: root.model.cardTop }
                GradientStop { position: 1; color: root.model.cardBottom }
            }
            opacity: root.model.completed ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 400 } }

            Column {
                id: benefitColumn
                anchors.centerIn: parent
                width: parent.width - 32 * ScreenScale.widthFactor
                spacing: 14 * ScreenScale.heightFactor

                Text {
                    objectName: "setCardBenefitsTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft  // mirrored with the layout
                    text: root.model.benefitsTitle
                    textFormat: Text.PlainText
                    color: AppTheme.textOnDark
                    font.pixelSize: 17 * ScreenScale.fontFactor
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                Repeater {
                    model: root.model.benefits
                    delegate: Row {
                        id: benefit
                        required property var modelData
                        required property int index
                        objectName: "setCardBenefit" + index
                        width: benefitColumn.width
                        spacing: 12 * ScreenScale.widthFactor
                        Rectangle {
                            width: 40 * ScreenScale.widthFactor
                            height: width
                            radius: 10 * ScreenScale.radiusFactor
                            color: root.model.accentTint
                            Text {
                                anchors.centerIn: parent
                                text: benefit.modelData.icon.glyph
                                font.family: benefit.modelData.icon.family
                                font.pixelSize: benefit.modelData.icon.size * ScreenScale.fontFactor
                                color: root.model.accent
                            }
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: benefit.width - 40 * ScreenScale.widthFactor - benefit.spacing
                            spacing: 2 * ScreenScale.heightFactor
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignLeft  // mirrored with the layout
                                text: benefit.modelData.title
                                textFormat: Text.PlainText
                                color: AppTheme.textOnDark
                                font.pixelSize: 14 * ScreenScale.fontFactor
                                font.bold: true
                                wrapMode: Text.WordWrap
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignLeft  // mirrored with the layout
                                text: benefit.modelData.description
                                textFormat: Text.PlainText
                                color: AppTheme.textOnDarkSecondary
                                font.pixelSize: 12 * ScreenScale.fontFactor
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                }
            }
        }
    }
}

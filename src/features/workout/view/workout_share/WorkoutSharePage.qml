import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Korvella

// The workout share page: a sheet at 90 % of the window's height that closes
// at 50 %, with the title, the six colour swatches and the workout's share
// card in the chosen colour under a soft shadow.
Item {
    id: root
    objectName: "workoutSharePage"
    required property WorkoutShareCubit cubit
    required property ShareCardController shareController
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        // The linter does not see the holder's templated base as the QObject it is.
        // qmllint disable
        navigator: root.cubit
        // qmllint enable
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        objectName: "workoutShareSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.9
        minExtent: 0.5
        maxExtent: 0.9

        BottomSheetWrapper {
            anchors.fill: parent
            backgroundColor: ColorShades.lighten("#2D2D68", 0.1)

            Flickable {
                id: scroll
                anchors.fill: parent
                contentHeight: column.implicitHeight + 40
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                ColumnLayout {
                    id: column
                    x: 20 * ScreenScale.widthFactor
                    y: 20 * ScreenScale.heightFactor
                    width: scroll.width - 40 * ScreenScale.widthFactor
                    spacing: 0
                    Text {
                        objectName: "shareWorkoutCardTitle"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.WordWrap
                        text: Translations.current.text("share_workout_card_title")
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: AppTheme.headlineMediumSize * ScreenScale.fontFactor
                    }
                    Item { Layout.preferredHeight: 20 }
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: Translations.current.text("customize_your_card")
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                    }
                    Item { Layout.preferredHeight: 10 }
                    RowLayout {
                        objectName: "cardColorSwatches"
                        Layout.fillWidth: true
                        spacing: 10 * ScreenScale.widthFactor
                        // The delegates read the page's ids, which qmllint cannot follow into them.
                        // qmllint disable unqualified
                        Repeater {
                            model: root.cubit.swatches
                            delegate: Item {
                                id: swatch
                                required property var modelData
                                required property int index
                                objectName: "cardColorSwatch" + index
                                Layout.fillWidth: true
                                Layout.preferredHeight: 40 * ScreenScale.heightFactor
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 40 * ScreenScale.widthFactor
                                    height: 40 * ScreenScale.widthFactor
                                    radius: 10 * ScreenScale.radiusFactor
                                    color: swatch.modelData.color
                                    border.width: 2
                                    border.color: swatch.modelData.selected ? "white" : "transparent"
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: root.cubit.selectCardColor(swatch.index)
                                }
                            }
                        }
                    }
                    Item { Layout.preferredHeight: 20 }
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: card.implicitHeight
                        RectangularGlow {
                            anchors.fill: card
                            glowRadius: 10
                            spread: 0
                            color: Qt.rgba(0, 0, 0, 0.3)
                            cornerRadius: 15 + glowRadius
                        }
                        WorkoutShareCard {
                            id: card
                            width: parent.width
                            controller: root.shareController
                            title: root.cubit.title
                            subtitle: root.cubit.subtitle
                            boxes: root.cubit.boxes
                            listPalette: root.cubit.listPalette
                            cardColor: root.cubit.cardColor
                            foregroundColor: root.cubit.foregroundColor
                        }
                    }
                    Item { Layout.preferredHeight: 150 }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Korvella

// The muscle selector sheet: it opens at 90 % of the window's height and a
// drag down to 25 % closes it without a result. A header (laid out in the
// app's text direction) with the title, the count of selected groups and,
// while there are any, a cancel icon that clears them; Save on the trailing
// side hands the selection back. Below it the interactive figure, with its
// turn button, fading in.
Item {
    id: root
    objectName: "muscleSelectorPage"

    required property MuscleSelectorCubit cubit
    required property MuscleSelectorPageActions actions
    readonly property MuscleSelectorIcons icons: MuscleSelectorIcons {}
    // Pops the route (with no result) when the sheet is dragged to its minimum.
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.actions
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        objectName: "muscleSelectorSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.9
        minExtent: 0.25

        BottomSheetWrapper {
            anchors.fill: parent
            backgroundColor: "#1E213E"

            Column {
                width: parent.width

                RowLayout {
                    objectName: "muscleSelectorHeader"
                    width: parent.width
                    spacing: 10 * ScreenScale.widthFactor

                    ColumnLayout {
                        Layout.leftMargin: 20 * ScreenScale.widthFactor
                        spacing: 2 * ScreenScale.heightFactor
                        Text {
                            objectName: "muscleSelectorTitle"
                            text: Translations.current.text("muscle_selector")
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            font.pixelSize: 22 * ScreenScale.fontFactor
                        }
                        RowLayout {
                            spacing: 5 * ScreenScale.widthFactor
                            Text {
                                objectName: "muscleSelectorCount"
                                text: root.cubit.countText
                                textFormat: Text.PlainText
                                color: Qt.rgba(1, 1, 1, 0.7)
                                font.pixelSize: 14 * ScreenScale.fontFactor
                            }
                            Text {
                                objectName: "muscleSelectorClear"
                                visible: root.cubit.showsClear
                                text: root.icons.cancel.glyph
                                font.family: root.icons.cancel.family
                                font.pixelSize: root.icons.cancel.size
                                color: Qt.rgba(1, 1, 1, 0.7)
                                MouseArea {
                                    objectName: "muscleSelectorClearArea"
                                    anchors.fill: parent
                                    onClicked: root.cubit.clearSelectedMuscles()
                                }
                            }
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    SmallActionButton {
                        objectName: "muscleSelectorSave"
                        Layout.rightMargin: 20 * ScreenScale.widthFactor
                        title: Translations.current.text("save")
                        onClicked: root.actions.save()
                    }
                }

                MuscleViewStack {
                    objectName: "muscleSelectorFigure"
                    width: parent.width
                    cubit: root.cubit
                    showPerspectiveButton: true
                    fadeIn: true
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// The coach personality picker: a sheet at 65 % of the window (35 % to 85 %)
// that closes when dragged to its minimum, listing the five personalities as
// cards with their portrait, name and sample line; the chosen card is
// marked, the unfiltered one carries the "17+" lock until the age is
// confirmed. The age question is a dialog over the sheet.
Item {
    id: root
    objectName: "coachPersonalityPickerPage"
    required property CoachPersonalityPickerModel model
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.model
    }
    readonly property color accent: "#007AFF"

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        objectName: "coachPersonalitySheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.65
        minExtent: 0.35
        maxExtent: 0.85

        BottomSheetWrapper {
            anchors.fill: parent
            backgroundColor: "#2D2D68"

            Flickable {
                id: scroll
                anchors.fill: parent
                contentHeight: column.implicitHeight + 8 * ScreenScale.heightFactor
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                ColumnLayout {
                    id: column
                    x: 20 * ScreenScale.widthFactor
                    y: 4 * ScreenScale.heightFactor
                    width: scroll.width - 40 * ScreenScale.widthFactor
                    spacing: 0

                    Text {
                        objectName: "coachPersonalityTitle"
                        Layout.fillWidth: true
                        text: root.model.title
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                        horizontalAlignment: Text.AlignLeft
                    }
                    Item { Layout.preferredHeight: 16 * ScreenScale.heightFactor }

                    Repeater {
                        model: root.model.cards
                        delegate: Rectangle {
                            id: card
                            required property int index
                            required property var modelData
                            objectName: "personalityCard_" + index
                            Layout.fillWidth: true
                            Layout.bottomMargin: 10 * ScreenScale.heightFactor
                            implicitHeight: 56 * ScreenScale.widthFactor + 20 * ScreenScale.widthFactor
                            radius: 14
                            color: card.modelData.chosen ? Qt.rgba(0, 0.48, 1, 0.15) : Qt.rgba(1, 1, 1, 0.05)
                            border.width: card.modelData.chosen ? 2 : 1
                            border.color: card.modelData.chosen ? Qt.rgba(0, 0.48, 1, 0.5) : Qt.rgba(1, 1, 1, 0.08)

                            RowLayout {
                                anchors.fill: parent
                                anchors.margins: 10 * ScreenScale.widthFactor
                                spacing: 12 * ScreenScale.widthFactor

                                Rectangle {
                                    Layout.preferredWidth: 56 * ScreenScale.widthFactor
                                    Layout.preferredHeight: 56 * ScreenScale.widthFactor
                                    radius: 10
                                    clip: true
                                    color: "transparent"
                                    border.width: card.modelData.chosen ? 1.5 : 0
                                    border.color: Qt.rgba(0, 0.48, 1, 0.4)
                                    Image {
                                        objectName: "personalityPortrait_" + card.index
                                        anchors.fill: parent
                                        source: card.modelData.portrait
                                        fillMode: Image.PreserveAspectCrop
                                        asynchronous: false
                                    }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2 * ScreenScale.heightFactor
                                    RowLayout {
                                        spacing: 6 * ScreenScale.widthFactor
                                        Text {
                                            objectName: "personalityName_" + card.index
                                            text: card.modelData.name
                                            textFormat: Text.PlainText
                                            color: "white"
                                            font.pixelSize: 14 * ScreenScale.fontFactor
                                            font.weight: card.modelData.chosen ? Font.Bold : Font.DemiBold
                                        }
                                        Rectangle {
                                            objectName: "personalityLock_" + card.index
                                            visible: card.modelData.locked
                                            implicitWidth: lock.implicitWidth + 8
                                            implicitHeight: lock.implicitHeight + 4
                                            radius: 4
                                            color: Qt.rgba(1, 0.6, 0, 0.2)
                                            Text {
                                                id: lock
                                                anchors.centerIn: parent
                                                text: "🔒 17+"
                                                textFormat: Text.PlainText
                                                color: Qt.rgba(1, 0.6, 0, 0.8)
                                                font.pixelSize: 9 * ScreenScale.fontFactor
                                                font.bold: true
                                            }
                                        }
                                    }
                                    Text {
                                        objectName: "personalityQuote_" + card.index
                                        Layout.fillWidth: true
                                        text: card.modelData.quote
                                        textFormat: Text.PlainText
                                        color: Qt.rgba(1, 1, 1, 0.5)
                                        font.pixelSize: 11 * ScreenScale.fontFactor
                                        font.italic: true
                                        maximumLineCount: 1
                                        elide: Text.ElideRight
                                        horizontalAlignment: Text.AlignLeft
                                    }
                                }
                                Text {
                                    visible: card.modelData.chosen
                                    text: "✔"
                                    textFormat: Text.PlainText
                                    color: root.accent
                                    font.pixelSize: 20 * ScreenScale.widthFactor
                                }
                            }
                            MouseArea {
                                objectName: "personalityCardArea_" + card.index
                                anchors.fill: parent
                                onClicked: root.model.select(card.index)
                            }
                        }
                    }
                }
            }
        }
    }

    // The age question, over the sheet; a tap on its barrier cancels.
    Rectangle {
        objectName: "ageVerificationBarrier"
        anchors.fill: parent
        visible: root.model.askingAge
        color: Qt.rgba(0, 0, 0, 0.5)
        MouseArea {
            anchors.fill: parent
            onClicked: root.model.cancelAge()
        }
        Rectangle {
            objectName: "ageVerificationDialog"
            anchors.centerIn: parent
            width: parent.width - 60 * ScreenScale.widthFactor
            height: dialogColumn.implicitHeight + 40 * ScreenScale.heightFactor
            radius: 16
            color: "#2D2D68"
            MouseArea { anchors.fill: parent }
            ColumnLayout {
                id: dialogColumn
                x: 20 * ScreenScale.widthFactor
                y: 20 * ScreenScale.heightFactor
                width: parent.width - 40 * ScreenScale.widthFactor
                spacing: 12 * ScreenScale.heightFactor
                Text {
                    Layout.fillWidth: true
                    text: root.model.ageTitle
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: 17 * ScreenScale.fontFactor
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    Layout.fillWidth: true
                    text: root.model.ageMessage
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.7)
                    wrapMode: Text.Wrap
                    font.pixelSize: 14 * ScreenScale.fontFactor
                    horizontalAlignment: Text.AlignHCenter
                }
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        objectName: "ageVerificationCancel"
                        Layout.fillWidth: true
                        text: root.model.cancelText
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.5)
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        horizontalAlignment: Text.AlignHCenter
                        MouseArea { anchors.fill: parent; onClicked: root.model.cancelAge() }
                    }
                    Text {
                        objectName: "ageVerificationConfirm"
                        Layout.fillWidth: true
                        text: root.model.confirmText
                        textFormat: Text.PlainText
                        color: root.accent
                        font.bold: true
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        horizontalAlignment: Text.AlignHCenter
                        MouseArea { anchors.fill: parent; onClicked: root.model.confirmAge() }
                    }
                }
            }
        }
    }
}

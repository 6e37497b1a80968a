pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The coach's voice: five audition cards entering 70 ms apart. A choice dims
// the others; the unfiltered card asks for the age first, in a dialog over
// the chat whose state is the model's.
Column {
    id: root

    required property InlinePersonalitySelectorModel model

    leftPadding: 12 * ScreenScale.widthFactor
    rightPadding: 12 * ScreenScale.widthFactor
    spacing: 9 * ScreenScale.heightFactor
    readonly property real innerWidth: root.width - root.leftPadding - root.rightPadding

    Repeater {
        model: root.model.names
        delegate: Item {
            id: slot
            required property int index
            required property string modelData
            readonly property bool selected: root.model.chosenIndex === index
            readonly property bool dimmed: root.model.chosenIndex >= 0 && !selected
            width: root.innerWidth
            height: card.height

            Rectangle {
                id: card
                objectName: "personality" + slot.index
                width: parent.width
                height: content.implicitHeight + 24 * ScreenScale.heightFactor
                radius: 14 * ScreenScale.widthFactor
                color: slot.selected ? Qt.rgba(0, 0.478, 1, 0.15) : Qt.rgba(0.176, 0.176, 0.408, 0.5)
                border.width: slot.selected ? 1.5 : 1
                border.color: slot.selected ? Qt.rgba(0, 0.478, 1, 0.6) : Qt.rgba(1, 1, 1, 0.08)
                opacity: root.model.cardOpacities[slot.index]
                Behavior on opacity { NumberAnimation { duration: 200 } }
                Behavior on color { ColorAnimation { duration: 200 } }
                y: 12 * ScreenScale.heightFactor

                Accessible.role: Accessible.Button
                Accessible.name: root.model.accessibleNames[slot.index]
                Accessible.checkable: true
                Accessible.checked: slot.selected

                Row {
                    id: content
                    x: 12 * ScreenScale.widthFactor
                    y: 12 * ScreenScale.heightFactor
                    width: parent.width - 24 * ScreenScale.widthFactor
                    spacing: 12 * ScreenScale.widthFactor

                    Rectangle {
                        width: 52 * ScreenScale.widthFactor
                        height: width
                        radius: width / 2
                        color: Qt.rgba(1, 1, 1, 0.06)
                        clip: true
                        Image {
                            objectName: card.objectName + "Portrait"
                            anchors.fill: parent
                            sourceSize.width: 104
                            sourceSize.height: 104
                            fillMode: Image.PreserveAspectCrop
                            source: root.model.portraitSources[slot.index]
                        }
                    }
                    Column {
                        width: content.width - 52 * ScreenScale.widthFactor - content.spacing
                        spacing: 4 * ScreenScale.heightFactor
                        Row {
                            spacing: 6 * ScreenScale.widthFactor
                            Text {
                                objectName: card.objectName + "Name"
                                text: slot.modelData
                                textFormat: Text.PlainText
                                color: "white"
                                font.pixelSize: 15 * ScreenScale.fontFactor
                                font.weight: Font.Bold
                            }
                            Rectangle {
                                objectName: card.objectName + "Badge"
                                visible: slot.index === root.model.badgeIndex
                                anchors.verticalCenter: parent.verticalCenter
                                width: badgeText.implicitWidth + 10 * ScreenScale.widthFactor
                                height: badgeText.implicitHeight + 4 * ScreenScale.heightFactor
                                radius: 6 * ScreenScale.widthFactor
                                color: Qt.rgba(1, 0.231, 0.188, 0.2)
                                Text {
                                    id: badgeText
                                    anchors.centerIn: parent
                                    text: "17+"
                                    textFormat: Text.PlainText
                                    color: "#FF3B30"
                                    font.pixelSize: 10 * ScreenScale.fontFactor
                                    font.weight: Font.Bold
                                }
                            }
                        }
                        Text {
                            width: parent.width
                            text: root.model.descriptions[slot.index]
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: Qt.rgba(1, 1, 1, 0.6)
                            font.pixelSize: 12 * ScreenScale.fontFactor
                        }
                        // The sample line in a speech bubble, its sharp corner
                        // at the top leading side.
                        Item {
                            width: parent.width
                            height: quote.implicitHeight + 16 * ScreenScale.heightFactor
                            // Drawn opaque and faded as one layer, so the
                            // corner piece does not darken where it overlaps.
                            Item {
                                anchors.fill: parent
                                opacity: 0.055
                                layer.enabled: true
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 11 * ScreenScale.widthFactor
                                    color: "white"
                                }
                                Rectangle {
                                    anchors.top: parent.top
                                    anchors.left: parent.left
                                    width: 11 * ScreenScale.widthFactor
                                    height: width
                                    radius: 4 * ScreenScale.widthFactor
                                    color: "white"
                                }
                            }
                            Text {
                                id: quote
                                x: 10 * ScreenScale.widthFactor
                                y: 8 * ScreenScale.heightFactor
                                width: parent.width - 20 * ScreenScale.widthFactor
                                text: root.model.quotes[slot.index]
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                lineHeight: 1.35
                                color: Qt.rgba(1, 1, 1, 0.82)
                                font.pixelSize: 12 * ScreenScale.fontFactor
                            }
                        }
                    }
                }
                TapHandler {
                    enabled: !slot.dimmed
                    onTapped: root.model.choose(slot.index)
                }

                SequentialAnimation {
                    running: true
                    PauseAnimation { duration: root.model.entranceDelay(slot.index) }
                    ParallelAnimation {
                        NumberAnimation { target: card; property: "y"; to: 0; duration: 220; easing.type: Easing.OutCubic }
                        NumberAnimation { target: slot; property: "opacity"; to: 1; duration: 220 }
                    }
                }
            }
            // The entrance fade, kept apart from the card's dimming.
            opacity: 0
        }
    }

    AgeVerificationDialog {
        objectName: "ageDialog"
        open: root.model.ageDialogOpen
        onCancelled: root.model.cancelAgeDialog()
        onAccepted: root.model.confirmAge()
    }
}

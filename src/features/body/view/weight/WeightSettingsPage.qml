pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The weight settings sheet (0.55 of the screen, 0.35 to 0.65): the
// weigh-in reminder with its frequency and time while it is on, and the
// health-store switch. The frequency opens a list of every day and the
// seven weekdays.
WeightSheetFrame {
    id: root
    objectName: "weightSettingsPage"
    required property ReminderSettingsModel model
    navigator: root.model
    initialExtent: 0.55
    minExtent: 0.35
    maxExtent: 0.65
    backgroundColor: root.model.sheetColor
    property bool choosingFrequency: false

    component Box: Rectangle {
        default property alias rows: boxColumn.data
        x: 20 * ScreenScale.widthFactor
        width: parent.width - 40 * ScreenScale.widthFactor
        height: boxColumn.implicitHeight + 24 * ScreenScale.heightFactor
        radius: 16 * ScreenScale.radiusFactor
        color: Qt.rgba(1, 1, 1, 0.06)
        Column {
            id: boxColumn
            x: 14 * ScreenScale.widthFactor
            y: 12 * ScreenScale.heightFactor
            width: parent.width - 28 * ScreenScale.widthFactor
            spacing: 10 * ScreenScale.heightFactor
        }
    }
    component IconText: Text {
        required property var icon
        property color tint: "white"
        text: icon.glyph; font.family: icon.family
        font.pixelSize: icon.size * ScreenScale.fontFactor
        color: tint
    }
    component ValueRow: Item {
        id: valueRow
        required property var icon
        required property string label
        required property string value
        signal chosen()
        width: parent ? parent.width : 0
        height: 40 * ScreenScale.heightFactor
        RowLayout {
            anchors.fill: parent
            spacing: 10 * ScreenScale.widthFactor
            IconText { icon: valueRow.icon; tint: Qt.rgba(1, 1, 1, 0.6) }
            Text {
                Layout.fillWidth: true
                text: valueRow.label
                textFormat: Text.PlainText
                color: "white"; font.pixelSize: 15 * ScreenScale.fontFactor
            }
            Text {
                objectName: valueRow.objectName + "Value"
                text: valueRow.value
                textFormat: Text.PlainText
                color: root.model.accentColor; font.weight: Font.DemiBold; font.pixelSize: 15 * ScreenScale.fontFactor
            }
        }
        TapHandler { onTapped: valueRow.chosen() }
    }

    Flickable {
        objectName: "weightSettingsScroll"
        anchors.fill: parent
        contentHeight: form.implicitHeight + 40 * ScreenScale.heightFactor
        clip: true
        Column {
            id: form
            width: parent.width
            spacing: 16 * ScreenScale.heightFactor
            Text {
                objectName: "weightSettingsTitle"
                x: 20 * ScreenScale.widthFactor
                text: root.model.title
                textFormat: Text.PlainText
                color: "white"; font.bold: true; font.pixelSize: 20 * ScreenScale.fontFactor
            }
            Box {
                RowLayout {
                    width: parent.width
                    spacing: 10 * ScreenScale.widthFactor
                    IconText { icon: root.model.bellIcon }
                    Text {
                        Layout.fillWidth: true
                        text: root.model.reminderTitle
                        textFormat: Text.PlainText
                        color: "white"; font.weight: Font.DemiBold; font.pixelSize: 16 * ScreenScale.fontFactor
                    }
                    Switch {
                        id: reminderSwitch
                        objectName: "weightReminderSwitch"
                        checked: root.model.enabled
                        palette.highlight: root.model.accentColor
                        onToggled: root.model.setEnabled(checked)
                    }
                }
                ValueRow {
                    objectName: "weightReminderFrequency"
                    visible: root.model.enabled
                    icon: root.model.repeatIcon
                    label: root.model.frequencyTitle
                    value: root.model.frequencyLabel
                    onChosen: root.choosingFrequency = true
                }
                ValueRow {
                    objectName: "weightReminderTime"
                    visible: root.model.enabled
                    icon: root.model.clockIcon
                    label: root.model.timeTitle
                    value: root.model.timeText
                    onChosen: root.model.pickTime()
                }
            }
            Box {
                RowLayout {
                    width: parent.width
                    spacing: 10 * ScreenScale.widthFactor
                    IconText { icon: root.model.heartIcon; tint: root.model.healthColor }
                    Text {
                        Layout.fillWidth: true
                        text: root.model.healthTitle
                        textFormat: Text.PlainText
                        color: "white"; font.weight: Font.DemiBold; font.pixelSize: 16 * ScreenScale.fontFactor
                    }
                    Switch {
                        objectName: "weightHealthSwitch"
                        checked: root.model.healthEnabled
                        palette.highlight: root.model.healthColor
                        onToggled: root.model.setHealthEnabled(checked)
                    }
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: root.model.healthDescription
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.5); font.pixelSize: 13 * ScreenScale.fontFactor
                }
            }
        }
    }

    // The frequency choices, over the sheet.
    Item {
        objectName: "weightFrequencySheet"
        anchors.fill: parent
        visible: root.choosingFrequency
        z: 5
        MouseArea { anchors.fill: parent; onClicked: root.choosingFrequency = false }
        Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.35) }
        Rectangle {
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            height: Math.min(parent.height, choices.implicitHeight + 30 * ScreenScale.heightFactor)
            radius: 20 * ScreenScale.radiusFactor
            color: root.model.sheetColor
            MouseArea { anchors.fill: parent }
            Flickable {
                anchors.fill: parent
                anchors.topMargin: 15 * ScreenScale.heightFactor
                contentHeight: choices.implicitHeight
                clip: true
                Column {
                    id: choices
                    width: parent.width
                    Repeater {
                        model: root.model.frequencyOptions
                        delegate: Item {
                            id: choice
                            required property var modelData
                            required property int index
                            objectName: "weightFrequencyChoice" + choice.modelData.day
                            width: choices.width
                            height: 48 * ScreenScale.heightFactor
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 24 * ScreenScale.widthFactor
                                anchors.rightMargin: 24 * ScreenScale.widthFactor
                                Text {
                                    Layout.fillWidth: true
                                    text: choice.modelData.label
                                    textFormat: Text.PlainText
                                    color: choice.modelData.selected ? root.model.accentColor : "white"
                                    font.bold: choice.modelData.selected
                                    font.pixelSize: 16 * ScreenScale.fontFactor
                                }
                                IconText {
                                    visible: choice.modelData.selected
                                    icon: root.model.checkIcon
                                    tint: root.model.accentColor
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    root.choosingFrequency = false
                                    root.model.chooseDay(choice.modelData.day)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

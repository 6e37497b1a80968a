pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// What the measurement settings sheet shows: the title, the weekly reminder
// box (its day and time while it is on) and one section per body region
// with a switch per type. The day row opens the seven weekdays over the
// sheet; the time row opens the time picker.
Item {
    id: root
    objectName: "measurementSettingsContent"
    required property ReminderSettingsModel model
    required property MeasurementSettingsContentModel settings
    property bool choosingDay: false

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
        objectName: "measurementSettingsScroll"
        anchors.fill: parent
        // Room for the app's floating buttons below the last row.
        contentHeight: form.implicitHeight + 110 * ScreenScale.heightFactor
        clip: true
        Column {
            id: form
            width: parent.width
            spacing: 16 * ScreenScale.heightFactor
            Text {
                objectName: "measurementSettingsTitle"
                x: 20 * ScreenScale.widthFactor
                text: root.model.title
                textFormat: Text.PlainText
                color: "white"; font.bold: true; font.pixelSize: 20 * ScreenScale.fontFactor
            }
            Rectangle {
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
                            objectName: "measurementReminderSwitch"
                            checked: root.model.enabled
                            palette.highlight: root.model.accentColor
                            onToggled: root.model.setEnabled(checked)
                        }
                    }
                    ValueRow {
                        objectName: "measurementReminderDay"
                        visible: root.model.enabled
                        icon: root.settings.dayIcon
                        label: root.model.frequencyTitle
                        value: root.model.frequencyLabel
                        onChosen: root.choosingDay = true
                    }
                    ValueRow {
                        objectName: "measurementReminderTime"
                        visible: root.model.enabled
                        icon: root.model.clockIcon
                        label: root.model.timeTitle
                        value: root.model.timeText
                        onChosen: root.model.pickTime()
                    }
                }
            }
            Repeater {
                model: root.settings.sections
                delegate: Column {
                    id: section
                    required property var modelData
                    x: 20 * ScreenScale.widthFactor
                    width: form.width - 40 * ScreenScale.widthFactor
                    spacing: 6 * ScreenScale.heightFactor
                    Text {
                        text: section.modelData.name
                        textFormat: Text.PlainText
                        color: section.modelData.color
                        font.weight: Font.DemiBold
                        font.pixelSize: 14 * ScreenScale.fontFactor
                    }
                    Repeater {
                        model: section.modelData.types
                        delegate: Rectangle {
                            id: typeRow
                            required property var modelData
                            objectName: "measurementTypeRow_" + typeRow.modelData.key
                            width: section.width
                            height: 52 * ScreenScale.heightFactor
                            radius: 12 * ScreenScale.radiusFactor
                            color: Qt.rgba(1, 1, 1, 0.04)
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 12 * ScreenScale.widthFactor
                                anchors.rightMargin: 8 * ScreenScale.widthFactor
                                spacing: 12 * ScreenScale.widthFactor
                                Rectangle {
                                    Layout.preferredWidth: 36 * ScreenScale.widthFactor
                                    Layout.preferredHeight: 36 * ScreenScale.widthFactor
                                    radius: width / 2
                                    color: typeRow.modelData.pictureBackground
                                    Image {
                                        anchors.centerIn: parent
                                        visible: typeRow.modelData.hasPicture
                                        source: typeRow.modelData.picture
                                        width: 22 * ScreenScale.widthFactor; height: width
                                        sourceSize.width: 88; sourceSize.height: 88
                                        opacity: typeRow.modelData.pictureOpacity
                                    }
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: typeRow.modelData.name
                                    textFormat: Text.PlainText
                                    color: "white"
                                    font.pixelSize: 15 * ScreenScale.fontFactor
                                }
                                Switch {
                                    objectName: "measurementTypeSwitch_" + typeRow.modelData.key
                                    checked: typeRow.modelData.tracked
                                    palette.highlight: typeRow.modelData.switchColor
                                    onToggled: root.settings.toggleTracking(typeRow.modelData.key)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The seven weekdays, over the sheet.
    Item {
        objectName: "measurementDaySheet"
        anchors.fill: parent
        visible: root.choosingDay
        z: 5
        MouseArea { anchors.fill: parent; onClicked: root.choosingDay = false }
        Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.35) }
        Rectangle {
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            height: Math.min(parent.height, choices.implicitHeight + 30 * ScreenScale.heightFactor)
            radius: 20 * ScreenScale.radiusFactor
            color: root.model.sheetColor
            MouseArea { anchors.fill: parent }
            Column {
                id: choices
                y: 15 * ScreenScale.heightFactor
                width: parent.width
                Repeater {
                    model: root.model.frequencyOptions
                    delegate: Item {
                        id: choice
                        required property var modelData
                        objectName: "measurementDayChoice" + choice.modelData.day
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
                                root.choosingDay = false
                                root.model.chooseDay(choice.modelData.day)
                            }
                        }
                    }
                }
            }
        }
    }
}

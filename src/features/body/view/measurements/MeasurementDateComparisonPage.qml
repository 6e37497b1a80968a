pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// The measurements of two days side by side: the two date tiles, one row per
// type with its change, or the message when fewer than two days have
// entries; a tile opens the list of days over the page. Everything shown is
// the model's.
Rectangle {
    id: root
    objectName: "measurementComparisonPage"
    required property MeasurementDateComparisonModel model
    color: root.model.backgroundColor

    component DateSelector: Rectangle {
        id: selector
        required property var modelData
        required property int index
        objectName: "comparisonDate" + (selector.index === 0 ? "A" : "B")
        implicitHeight: selectorColumn.implicitHeight + 24 * ScreenScale.heightFactor
        radius: 12 * ScreenScale.radiusFactor
        color: selector.modelData.fill
        border.color: selector.modelData.border
        border.width: 1
        Column {
            id: selectorColumn
            anchors.centerIn: parent
            spacing: 4 * ScreenScale.heightFactor
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: selector.modelData.label
                textFormat: Text.PlainText
                color: selector.modelData.labelColor
                font.pixelSize: 12 * ScreenScale.fontFactor
            }
            Text {
                objectName: selector.objectName + "Text"
                anchors.horizontalCenter: parent.horizontalCenter
                text: selector.modelData.date
                textFormat: Text.PlainText
                color: "white"
                font.weight: Font.DemiBold
                font.pixelSize: 14 * ScreenScale.fontFactor
            }
        }
        TapHandler { onTapped: root.model.pickDate(selector.index) }
    }

    Text {
        id: title
        objectName: "comparisonTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56 * ScreenScale.heightFactor
        text: root.model.title
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 17 * ScreenScale.fontFactor
        font.weight: Font.DemiBold
    }

    Text {
        objectName: "comparisonMessage"
        anchors.centerIn: parent
        width: parent.width - 64 * ScreenScale.widthFactor
        visible: root.model.showMessage
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.model.messageText
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.5)
        font.pixelSize: 15 * ScreenScale.fontFactor
    }

    Flickable {
        objectName: "comparisonList"
        visible: !root.model.showMessage
        anchors.fill: parent
        anchors.topMargin: title.y + title.height + 16 * ScreenScale.heightFactor
        // Room for the app's floating back and coach buttons below the rows.
        contentHeight: content.implicitHeight + 110 * ScreenScale.heightFactor
        clip: true
        ColumnLayout {
            id: content
            x: 16 * ScreenScale.widthFactor
            width: parent.width - 32 * ScreenScale.widthFactor
            spacing: 10 * ScreenScale.heightFactor
            RowLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 8 * ScreenScale.heightFactor
                spacing: 8 * ScreenScale.widthFactor
                DateSelector {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    modelData: root.model.selectors[0] ?? ({})
                    index: 0
                }
                Text {
                    text: root.model.arrowsIcon.glyph
                    font.family: root.model.arrowsIcon.family
                    color: Qt.rgba(1, 1, 1, 0.3)
                    font.pixelSize: root.model.arrowsIcon.size * ScreenScale.fontFactor
                }
                DateSelector {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    modelData: root.model.selectors[1] ?? ({})
                    index: 1
                }
            }
            Repeater {
                model: root.model.rows
                delegate: Rectangle {
                    id: row
                    required property var modelData
                    objectName: "comparisonRow_" + row.modelData.key
                    Layout.fillWidth: true
                    implicitHeight: rowLayout.implicitHeight + 24 * ScreenScale.heightFactor
                    radius: 12 * ScreenScale.radiusFactor
                    color: Qt.rgba(1, 1, 1, 0.04)
                    border.color: row.modelData.border
                    border.width: 1
                    RowLayout {
                        id: rowLayout
                        anchors.fill: parent
                        anchors.leftMargin: 14 * ScreenScale.widthFactor
                        anchors.rightMargin: 14 * ScreenScale.widthFactor
                        spacing: 6 * ScreenScale.widthFactor
                        Column {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 3
                            spacing: 2 * ScreenScale.heightFactor
                            Text {
                                text: row.modelData.name
                                textFormat: Text.PlainText
                                color: "white"
                                font.weight: Font.DemiBold
                                font.pixelSize: 15 * ScreenScale.fontFactor
                            }
                            Text {
                                objectName: "comparisonChange"
                                visible: row.modelData.showChange
                                text: row.modelData.changeText
                                textFormat: Text.PlainText
                                color: row.modelData.changeColor
                                font.pixelSize: 12 * ScreenScale.fontFactor
                            }
                        }
                        Text {
                            objectName: "comparisonValueA"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 2
                            horizontalAlignment: Text.AlignHCenter
                            text: row.modelData.aText
                            textFormat: Text.PlainText
                            color: root.model.colorA
                            font.weight: Font.DemiBold
                            font.pixelSize: 15 * ScreenScale.fontFactor
                        }
                        Text {
                            objectName: "comparisonValueB"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 2
                            horizontalAlignment: Text.AlignHCenter
                            text: row.modelData.bText
                            textFormat: Text.PlainText
                            color: root.model.colorB
                            font.weight: Font.DemiBold
                            font.pixelSize: 15 * ScreenScale.fontFactor
                        }
                    }
                }
            }
        }
    }

    // The list of days for one side, over the page.
    Item {
        objectName: "comparisonDateSheet"
        anchors.fill: parent
        visible: root.model.pickingSide >= 0
        z: 5
        MouseArea { anchors.fill: parent; onClicked: root.model.closeSheet() }
        Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.4) }
        Rectangle {
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            height: 300 * ScreenScale.heightFactor
            radius: 20 * ScreenScale.radiusFactor
            color: root.model.backgroundColor
            MouseArea { anchors.fill: parent }
            ListView {
                anchors.fill: parent
                anchors.topMargin: 16 * ScreenScale.heightFactor
                clip: true
                model: root.model.sheetRows
                delegate: Item {
                    id: choice
                    required property var modelData
                    objectName: "comparisonDateChoice" + choice.modelData.index
                    width: ListView.view.width
                    height: 48 * ScreenScale.heightFactor
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 24 * ScreenScale.widthFactor
                        anchors.rightMargin: 24 * ScreenScale.widthFactor
                        Text {
                            Layout.fillWidth: true
                            text: choice.modelData.label
                            textFormat: Text.PlainText
                            color: choice.modelData.selected ? root.model.colorA : "white"
                            font.weight: choice.modelData.selected ? Font.DemiBold : Font.Normal
                            font.pixelSize: 15 * ScreenScale.fontFactor
                        }
                        Text {
                            visible: choice.modelData.selected
                            text: root.model.checkIcon.glyph
                            font.family: root.model.checkIcon.family
                            color: root.model.colorA
                            font.pixelSize: root.model.checkIcon.size * ScreenScale.fontFactor
                        }
                    }
                    TapHandler { onTapped: root.model.chooseDate(choice.modelData.index) }
                }
            }
        }
    }
}

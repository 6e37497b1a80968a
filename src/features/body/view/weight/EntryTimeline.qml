import QtQuick
import Korvella

// The entry timeline: the title with the shown count, then the month
// headers and entry rows, newest first. A long press on a row reports the
// row (`longPressed`); a plain tap does nothing.
Column {
    id: root
    objectName: "entryTimeline"
    required property EntryTimelineModel timeline
    signal longPressed(var row)
    spacing: 8 * ScreenScale.heightFactor

    Item {
        width: root.width
        height: titleText.implicitHeight
        Text {
            id: titleText
            objectName: "timelineTitle"
            anchors.left: parent.left
            text: root.timeline.title
            textFormat: Text.PlainText
            color: "white"; font.bold: true; font.pixelSize: 17 * ScreenScale.fontFactor
        }
        Text {
            objectName: "timelineCount"
            anchors.right: parent.right
            anchors.verticalCenter: titleText.verticalCenter
            visible: text !== ""
            text: root.timeline.countText
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.3); font.pixelSize: 12 * ScreenScale.fontFactor
        }
    }

    Repeater {
        model: root.timeline
        delegate: Loader {
            id: cell
            required property bool isHeader
            required property string title
            required property bool first
            required property int entryIndex
            required property string valueText
            required property string unitLabel
            required property real valueSize
            required property string dateText
            required property string timeText
            required property string trendText
            required property string note
            required property string changeText
            required property color changeColor
            required property color fillColor
            required property color borderColor
            required property real borderWidth
            required property color dotColor
            required property color dateColor
            required property bool dateBold
            required property bool newLow
            required property string newLowText
            required property bool latest
            required property string summaryText
            required property string editText
            required property string deleteTitle
            required property string deleteMessage
            width: root.width
            sourceComponent: cell.isHeader ? headerComponent : rowComponent

            Component {
                id: headerComponent
                Text {
                    objectName: "timelineMonth"
                    width: cell.width
                    topPadding: cell.first ? 0 : 10 * ScreenScale.heightFactor
                    text: cell.title
                    textFormat: Text.PlainText
                    color: root.timeline.titleColor
                    font.bold: true; font.letterSpacing: 1.2
                    font.pixelSize: 11 * ScreenScale.fontFactor
                }
            }

            Component {
                id: rowComponent
                Rectangle {
                    id: row
                    objectName: "timelineRow" + cell.entryIndex
                    width: cell.width
                    implicitHeight: content.implicitHeight + 24 * ScreenScale.heightFactor
                    radius: 14 * ScreenScale.radiusFactor
                    color: cell.fillColor
                    border.width: cell.borderWidth
                    border.color: cell.borderColor

                    TapHandler {
                        objectName: "timelineRowPress"
                        onLongPressed: root.longPressed({
                            entryIndex: cell.entryIndex, summaryText: cell.summaryText, editText: cell.editText,
                            unitLabel: cell.unitLabel, deleteTitle: cell.deleteTitle, deleteMessage: cell.deleteMessage
                        })
                    }

                    Item {
                        id: content
                        x: 14 * ScreenScale.widthFactor
                        y: 12 * ScreenScale.heightFactor
                        width: row.width - 28 * ScreenScale.widthFactor
                        implicitHeight: Math.max(dateColumn.implicitHeight, middle.implicitHeight, right.implicitHeight)

                        Column {
                            id: dateColumn
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: 52 * ScreenScale.widthFactor
                            spacing: 2
                            Row {
                                spacing: 5 * ScreenScale.widthFactor
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 6; height: 6; radius: 3
                                    color: cell.dotColor
                                }
                                Text {
                                    objectName: "timelineDate"
                                    text: cell.dateText
                                    textFormat: Text.PlainText
                                    color: cell.dateColor
                                    font.weight: cell.dateBold ? Font.DemiBold : Font.Normal
                                    font.pixelSize: 12 * ScreenScale.fontFactor
                                }
                            }
                            Text {
                                leftPadding: 11 * ScreenScale.widthFactor
                                text: cell.timeText
                                textFormat: Text.PlainText
                                color: Qt.rgba(1, 1, 1, 0.2); font.pixelSize: 10 * ScreenScale.fontFactor
                            }
                        }

                        Column {
                            id: middle
                            anchors.left: dateColumn.right
                            anchors.leftMargin: 8 * ScreenScale.widthFactor
                            anchors.right: right.left
                            anchors.rightMargin: 8 * ScreenScale.widthFactor
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Row {
                                spacing: 4 * ScreenScale.widthFactor
                                Text {
                                    id: valueLabel
                                    objectName: "timelineValue"
                                    text: cell.valueText
                                    textFormat: Text.PlainText
                                    color: "white"; font.bold: true
                                    font.pixelSize: cell.valueSize * ScreenScale.fontFactor
                                }
                                Text {
                                    anchors.baseline: valueLabel.baseline
                                    text: cell.unitLabel
                                    textFormat: Text.PlainText
                                    color: Qt.rgba(1, 1, 1, 0.35); font.pixelSize: 12 * ScreenScale.fontFactor
                                }
                            }
                            Text {
                                objectName: "timelineTrend"
                                visible: cell.trendText !== ""
                                text: cell.trendText
                                textFormat: Text.PlainText
                                color: Qt.rgba(1, 1, 1, 0.25); font.pixelSize: 11 * ScreenScale.fontFactor
                            }
                            Row {
                                visible: cell.note !== ""
                                width: middle.width
                                spacing: 4 * ScreenScale.widthFactor
                                Text {
                                    id: noteIcon
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: root.timeline.noteIcon.glyph
                                    font.family: root.timeline.noteIcon.family
                                    font.pixelSize: root.timeline.noteIcon.size * ScreenScale.fontFactor
                                    color: Qt.rgba(1, 1, 1, 0.35)
                                }
                                Text {
                                    objectName: "timelineNote"
                                    width: middle.width - noteIcon.width - 4 * ScreenScale.widthFactor
                                    text: cell.note
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    font.italic: true
                                    color: Qt.rgba(1, 1, 1, 0.35); font.pixelSize: 11 * ScreenScale.fontFactor
                                }
                            }
                        }

                        Column {
                            id: right
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Rectangle {
                                objectName: "timelineNewLow"
                                visible: cell.newLow
                                anchors.right: parent.right
                                width: lowRow.implicitWidth + 12 * ScreenScale.widthFactor
                                height: lowRow.implicitHeight + 6 * ScreenScale.heightFactor
                                radius: 8
                                color: Qt.rgba(root.timeline.lowColor.r, root.timeline.lowColor.g, root.timeline.lowColor.b, 0.12)
                                Row {
                                    id: lowRow
                                    anchors.centerIn: parent
                                    spacing: 2
                                    Text {
                                        text: root.timeline.newLowIcon.glyph
                                        font.family: root.timeline.newLowIcon.family
                                        font.pixelSize: root.timeline.newLowIcon.size * ScreenScale.fontFactor
                                        color: root.timeline.lowColor
                                    }
                                    Text {
                                        text: cell.newLowText
                                        textFormat: Text.PlainText
                                        font.bold: true; font.pixelSize: 10 * ScreenScale.fontFactor
                                        color: root.timeline.lowColor
                                    }
                                }
                            }
                            Rectangle {
                                objectName: "timelineChange"
                                visible: cell.changeText !== ""
                                anchors.right: parent.right
                                width: changeLabel.implicitWidth + 14 * ScreenScale.widthFactor
                                height: changeLabel.implicitHeight + 6 * ScreenScale.heightFactor
                                radius: 8
                                color: Qt.rgba(cell.changeColor.r, cell.changeColor.g, cell.changeColor.b, 0.10)
                                Text {
                                    id: changeLabel
                                    objectName: "timelineChangeText"
                                    anchors.centerIn: parent
                                    text: cell.changeText
                                    textFormat: Text.PlainText
                                    color: cell.changeColor; font.bold: true; font.pixelSize: 12 * ScreenScale.fontFactor
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The journal's pinned header: the grab handle, the logo, and one week of
// the calendar with its title and chevrons. Each day shows its number in a
// ring of the day's budget; a tap selects the day, a swipe or a chevron
// moves the week.
Rectangle {
    id: root
    objectName: "weekCalendarHeader"
    required property DayJournalCubit cubit

    implicitHeight: column.implicitHeight + 12 * ScreenScale.heightFactor
    color: root.cubit.panelColor
    radius: 20 * ScreenScale.radiusFactor

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 8 * ScreenScale.heightFactor
        spacing: 8 * ScreenScale.heightFactor

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50 * ScreenScale.widthFactor
            height: 5
            radius: 2.5
            color: Qt.rgba(1, 1, 1, 0.24)
        }
        KorvellaLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 155 * ScreenScale.widthFactor
            height: 24 * ScreenScale.heightFactor
        }
        Item {
            width: parent.width
            height: 28 * ScreenScale.heightFactor
            Text {
                objectName: "calendarTitle"
                anchors.centerIn: parent
                text: root.cubit.week.title
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 15 * ScreenScale.fontFactor
            }
            // The chevrons stand at the start and end sides and point outwards
            // (mirrored right to left, their glyphs too, which the text itself
            // would not mirror): the start one goes back a week.
            Text {
                objectName: "previousWeek"
                anchors.left: parent.left
                anchors.leftMargin: 16 * ScreenScale.widthFactor
                anchors.verticalCenter: parent.verticalCenter
                text: root.LayoutMirroring.enabled ? "\u203A" : "\u2039"
                color: root.cubit.week.canGoBack ? "white" : Qt.rgba(1, 1, 1, 0.3)
                font.pixelSize: 24 * ScreenScale.fontFactor
                TapHandler {
                    enabled: root.cubit.week.canGoBack
                    onTapped: root.cubit.swipeWeeks(-1)
                }
            }
            Text {
                objectName: "nextWeek"
                anchors.right: parent.right
                anchors.rightMargin: 16 * ScreenScale.widthFactor
                anchors.verticalCenter: parent.verticalCenter
                text: root.LayoutMirroring.enabled ? "\u2039" : "\u203A"
                color: root.cubit.week.canGoForward ? "white" : Qt.rgba(1, 1, 1, 0.3)
                font.pixelSize: 24 * ScreenScale.fontFactor
                TapHandler {
                    enabled: root.cubit.week.canGoForward
                    onTapped: root.cubit.swipeWeeks(1)
                }
            }
        }
        Row {
            id: days
            objectName: "calendarDays"
            anchors.horizontalCenter: parent.horizontalCenter
            readonly property real cell: (root.width - 16 * ScreenScale.widthFactor) / 7
            DragHandler {
                id: swipe
                target: null
                xAxis.enabled: true
                yAxis.enabled: false
                onActiveChanged: {
                    if (active) return
                    const dx = swipe.centroid.position.x - swipe.centroid.pressPosition.x
                    if (Math.abs(dx) < 40) return
                    const towardsEnd = root.LayoutMirroring.enabled ? dx > 0 : dx < 0
                    root.cubit.swipeWeeks(towardsEnd ? 1 : -1)
                }
            }
            Repeater {
                model: root.cubit.week
                delegate: Item {
                    id: day
                    required property int index
                    required property string numberText
                    required property bool isToday
                    required property bool isSelected
                    required property real progress
                    required property bool overBudget
                    objectName: "calendarDay" + day.index
                    width: days.cell
                    height: 48 * ScreenScale.heightFactor
                    Rectangle {
                        anchors.centerIn: parent
                        width: 42
                        height: 42
                        radius: 21
                        color: "transparent"
                        border.width: day.isSelected ? 3 : 0
                        border.color: AppTheme.primary
                    }
                    DayRing {
                        anchors.centerIn: parent
                        width: 40
                        height: 40
                        progress: day.progress
                        trackColor: day.overBudget ? "#FFAB40" : Qt.rgba(1, 1, 1, 0.25)
                    }
                    Text {
                        anchors.centerIn: parent
                        text: day.numberText
                        textFormat: Text.PlainText
                        color: day.isToday ? AppTheme.primary : "white"
                        font.bold: day.isToday
                        font.pixelSize: 13 * ScreenScale.fontFactor
                    }
                    TapHandler {
                        onTapped: root.cubit.selectCalendarDay(day.index)
                    }
                }
            }
        }
    }
}

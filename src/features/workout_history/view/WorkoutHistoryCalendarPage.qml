import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The history calendar: the streak numbers and the weekly target, the month
// with its training days joined into bands, and the selected day's sessions.
Rectangle {
    id: root
    objectName: "workoutHistoryCalendarPage"
    required property WorkoutHistoryCalendarCubit cubit
    property real topInset: 0

    readonly property HistoryIcons icons: HistoryIcons {}
    readonly property color accent: "#007AFF"
    readonly property color box: ColorShades.lighten("#232357", 0.06)

    component Glyph: Text {
        property iconGlyph icon
        text: icon.glyph
        font.family: icon.family
        font.weight: icon.weight
        font.pixelSize: icon.size * ScreenScale.fontFactor
        color: "white"
    }

    // One header column: a title and a value, or a placeholder while the
    // target is being applied.
    component HeaderColumn: Column {
        id: column
        property string title: ""
        property string value: ""
        property bool loading: false
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 5 * ScreenScale.heightFactor
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: column.title
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.7)
            font.bold: true
            font.pixelSize: 12 * ScreenScale.fontFactor
        }
        Label {
            objectName: column.objectName + "Value"
            visible: !column.loading
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: column.value
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 16 * ScreenScale.fontFactor
        }
        Skeleton {
            objectName: column.objectName + "Placeholder"
            visible: column.loading
            anchors.horizontalCenter: parent.horizontalCenter
            width: 70 * ScreenScale.widthFactor
            height: 18 * ScreenScale.heightFactor
            animate: true
        }
    }

    color: "#232357"

    // The list's header, delegate and footer read the page's own ids, which this qmllint cannot follow into them.
    // qmllint disable unqualified
    ListView {
        id: list
        objectName: "dayList"
        anchors.fill: parent
        // Until the user scrolls, the list stays at its top while its header
        // settles its height.
        property bool userScrolled: false
        onMovementStarted: list.userScrolled = true
        function keepAtTop() {
            if (!list.userScrolled)
                list.positionViewAtBeginning()
        }
        model: root.cubit.daySessions
        spacing: 10 * ScreenScale.heightFactor

        header: Column {
            width: list.width
            // Later, not inside the change: the header may be growing while
            // the list is still making it and its first rows.
            onHeightChanged: Qt.callLater(list.keepAtTop)
            bottomPadding: 10 * ScreenScale.heightFactor

            Item { width: 1; height: root.topInset }

            // The header: current streak, longest streak, weekly target.
            Rectangle {
                width: parent.width
                height: headerRow.implicitHeight + 30 * ScreenScale.heightFactor
                color: root.box
                radius: 20 * ScreenScale.widthFactor
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 20 * ScreenScale.heightFactor; color: root.box }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Qt.rgba(0, 0, 0, 0.4) }
                RowLayout {
                    id: headerRow
                    anchors.fill: parent
                    anchors.topMargin: 15 * ScreenScale.heightFactor
                    anchors.bottomMargin: 15 * ScreenScale.heightFactor
                    spacing: 5 * ScreenScale.widthFactor
                    HeaderColumn {
                        objectName: "currentStreak"
                        title: Translations.current.text("current_streak")
                        value: root.cubit.currentStreakText
                        loading: root.cubit.recalculating
                    }
                    HeaderColumn {
                        objectName: "longestStreak"
                        title: Translations.current.text("longest_streak")
                        value: root.cubit.longestStreakText
                        loading: root.cubit.recalculating
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: targetColumn.implicitHeight
                        Column {
                            id: targetColumn
                            width: parent.width
                            spacing: 5 * ScreenScale.heightFactor
                            Label {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: Translations.current.text("weekly_target")
                                textFormat: Text.PlainText
                                color: Qt.rgba(1, 1, 1, 0.7)
                                font.bold: true
                                font.pixelSize: 12 * ScreenScale.fontFactor
                            }
                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: targetRow.implicitWidth + 20 * ScreenScale.widthFactor
                                height: targetRow.implicitHeight + 8 * ScreenScale.heightFactor
                                radius: height / 2
                                color: Qt.rgba(0, 0, 0, 0.45)
                                Row {
                                    id: targetRow
                                    anchors.centerIn: parent
                                    spacing: 5 * ScreenScale.widthFactor
                                    Glyph { icon: root.icons.pen; anchors.verticalCenter: parent.verticalCenter }
                                    Label {
                                        objectName: "weeklyTargetValue"
                                        text: root.cubit.targetText
                                        textFormat: Text.PlainText
                                        color: "white"
                                        font.bold: true
                                        font.pixelSize: 14 * ScreenScale.fontFactor
                                    }
                                }
                            }
                        }
                        MouseArea {
                            objectName: "weeklyTargetTapArea"
                            anchors.fill: parent
                            onClicked: root.cubit.openWeeklyTarget()
                        }
                    }
                }
            }

            // The month.
            Rectangle {
                objectName: "monthCalendar"
                width: parent.width
                height: Math.max(260 * ScreenScale.heightFactor, monthColumn.implicitHeight + 10)
                color: root.box
                radius: 20 * ScreenScale.widthFactor
                Rectangle { anchors.top: parent.top; width: parent.width; height: 20 * ScreenScale.heightFactor; color: root.box }

                Column {
                    id: monthColumn
                    width: parent.width
                    RowLayout {
                        width: parent.width
                        height: 40 * ScreenScale.heightFactor
                        ToolButton {
                            objectName: "previousMonthButton"
                            enabled: root.cubit.canGoBack
                            contentItem: Glyph { icon: root.icons.chevronLeft; horizontalAlignment: Text.AlignHCenter; opacity: parent.enabled ? 1 : 0.3 }
                            onClicked: root.cubit.previousMonth()
                        }
                        Label {
                            objectName: "monthTitle"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: root.cubit.monthTitle
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 17 * ScreenScale.fontFactor
                            font.bold: true
                        }
                        ToolButton {
                            objectName: "nextMonthButton"
                            enabled: root.cubit.canGoForward
                            contentItem: Glyph { icon: root.icons.chevronRight; horizontalAlignment: Text.AlignHCenter; opacity: parent.enabled ? 1 : 0.3 }
                            onClicked: root.cubit.nextMonth()
                        }
                    }
                    Row {
                        Repeater {
                            model: root.cubit.weekdayLabels
                            Label {
                                required property string modelData
                                width: monthColumn.width / 7
                                horizontalAlignment: Text.AlignHCenter
                                text: modelData
                                textFormat: Text.PlainText
                                color: Qt.rgba(1, 1, 1, 0.5)
                                font.pixelSize: 12 * ScreenScale.fontFactor
                            }
                        }
                    }
                    Grid {
                        id: grid
                        objectName: "monthGrid"
                        columns: 7
                        readonly property real cellWidth: monthColumn.width / 7
                        readonly property real cellHeight: 34 * ScreenScale.heightFactor
                        Repeater {
                            model: root.cubit.monthCells
                            delegate: Item {
                                id: cell
                                required property string date
                                required property int dayNumber
                                required property bool inMonth
                                required property bool inRange
                                required property bool training
                                required property bool roundedStart
                                required property bool roundedEnd
                                required property bool selected
                                objectName: "day_" + date
                                width: grid.cellWidth
                                height: grid.cellHeight

                                // A training day: part of a band, square where
                                // the neighbouring day trains too.
                                Item {
                                    objectName: "trainingBand"
                                    visible: cell.training
                                    anchors.fill: parent
                                    anchors.topMargin: 5 * ScreenScale.heightFactor
                                    anchors.bottomMargin: 5 * ScreenScale.heightFactor
                                    Rectangle { anchors.fill: parent; radius: height / 2; color: root.accent }
                                    Rectangle {
                                        visible: !cell.roundedStart
                                        anchors.left: parent.left; width: parent.width / 2; height: parent.height
                                        color: root.accent
                                    }
                                    Rectangle {
                                        visible: !cell.roundedEnd
                                        anchors.right: parent.right; width: parent.width / 2; height: parent.height
                                        color: root.accent
                                    }
                                    Rectangle {
                                        visible: cell.selected
                                        anchors.fill: parent
                                        radius: height / 2
                                        color: "transparent"
                                        border.width: 3 * ScreenScale.widthFactor
                                        border.color: "white"
                                    }
                                    Checkmark {
                                        visible: !cell.selected
                                        anchors.fill: parent
                                        anchors.margins: 6 * ScreenScale.widthFactor
                                        outlineWidth: 1
                                        outlineColor: "transparent"
                                        fillColor: "white"
                                    }
                                }
                                Rectangle {
                                    visible: cell.selected && !cell.training
                                    anchors.centerIn: parent
                                    width: Math.min(parent.width, parent.height) - 4 * ScreenScale.widthFactor
                                    height: width
                                    radius: width / 2
                                    color: "transparent"
                                    border.width: 2 * ScreenScale.widthFactor
                                    border.color: "white"
                                }
                                Label {
                                    anchors.centerIn: parent
                                    visible: !cell.training || cell.selected
                                    text: cell.dayNumber
                                    color: cell.selected ? "white"
                                                         : (cell.inMonth && cell.inRange ? Qt.rgba(1, 1, 1, 0.9) : Qt.rgba(1, 1, 1, 0.12))
                                    font.pixelSize: 14 * ScreenScale.fontFactor
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    enabled: cell.inRange
                                    onClicked: root.cubit.selectDay(cell.date)
                                }
                            }
                        }
                    }
                }

                // Months also change by swiping.
                DragHandler {
                    id: swipe
                    target: null
                    xAxis.enabled: true
                    yAxis.enabled: false
                    onActiveChanged: {
                        if (swipe.active)
                            return
                        if (swipe.centroid.position.x - swipe.centroid.pressPosition.x < -50)
                            root.cubit.nextMonth()
                        else if (swipe.centroid.position.x - swipe.centroid.pressPosition.x > 50)
                            root.cubit.previousMonth()
                    }
                }
            }
            Item { width: 1; height: 10 * ScreenScale.heightFactor }
        }

        delegate: RecentWorkoutCardView {
            x: 10 * ScreenScale.widthFactor
            width: list.width - 20 * ScreenScale.widthFactor
        }

        footer: Column {
            width: list.width
            topPadding: 10 * ScreenScale.heightFactor
            ActionButton {
                objectName: "addPastWorkoutButton"
                x: 10 * ScreenScale.widthFactor
                width: parent.width - 20 * ScreenScale.widthFactor
                title: Translations.current.text("add_past_workout_session")
                leading: Component { Glyph { icon: root.icons.plus } }
                onClicked: root.cubit.addPastWorkout()
            }
            Item { width: 1; height: root.cubit.showsEmptyDayText ? 100 * ScreenScale.heightFactor : 0 }
            Label {
                objectName: "emptyDayText"
                visible: root.cubit.showsEmptyDayText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.cubit.emptyDayText
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.7)
            }
            Item { width: 1; height: 150 * ScreenScale.heightFactor }
        }
    }
    // qmllint enable unqualified
}

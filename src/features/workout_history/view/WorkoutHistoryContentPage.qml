import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The history tab: the streak card (this week's progress, the heat map, the
// longest streak), the add-past-workout button and every session as a card,
// newest first.
Rectangle {
    id: root
    objectName: "workoutHistoryContentPage"
    required property WorkoutHistoryCubit cubit
    // Space the train hub's tab bar takes over the top of the tab.
    property real topInset: 130

    readonly property HistoryIcons icons: HistoryIcons {}
    readonly property color accent: "#007AFF"
    readonly property color background: "#232357"

    component Glyph: Text {
        property iconGlyph icon
        text: icon.glyph
        font.family: icon.family
        font.weight: icon.weight
        font.pixelSize: icon.size * ScreenScale.fontFactor
        color: "white"
    }

    color: root.background

    // The list's header, delegate and footer read the page's own ids, which this qmllint cannot follow into them.
    // qmllint disable unqualified
    ListView {
        id: list
        objectName: "historyList"
        anchors.fill: parent
        // Until the user scrolls, the list stays at its top while its header
        // settles its height.
        property bool userScrolled: false
        onMovementStarted: list.userScrolled = true
        function keepAtTop() {
            if (!list.userScrolled)
                list.positionViewAtBeginning()
        }
        model: root.cubit.sessions
        spacing: 15 * ScreenScale.heightFactor

        header: Column {
            width: list.width
            // Later, not inside the change: the header may be growing while
            // the list is still making it and its first rows.
            onHeightChanged: Qt.callLater(list.keepAtTop)
            bottomPadding: 15 * ScreenScale.heightFactor

            Item { width: 1; height: root.topInset }

            // The streak card: a tap opens the calendar.
            Rectangle {
                id: streakCard
                objectName: "streakCard"
                x: 10 * ScreenScale.widthFactor
                width: parent.width - 20 * ScreenScale.widthFactor
                height: cardColumn.implicitHeight + 40 * ScreenScale.heightFactor
                radius: 20 * ScreenScale.widthFactor
                color: root.accent

                MouseArea {
                    objectName: "streakCardTapArea"
                    anchors.fill: parent
                    onClicked: root.cubit.openCalendar()
                }

                Column {
                    id: cardColumn
                    x: 20 * ScreenScale.widthFactor
                    y: 20 * ScreenScale.heightFactor
                    width: parent.width - 40 * ScreenScale.widthFactor

                    RowLayout {
                        width: parent.width
                        spacing: 6 * ScreenScale.widthFactor
                        Glyph { icon: root.icons.fire }
                        Label {
                            text: Translations.current.text("streak")
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            font.pixelSize: 17 * ScreenScale.fontFactor
                        }
                        Item { Layout.fillWidth: true }
                        Label {
                            objectName: "streakWeekCount"
                            visible: !root.cubit.loading
                            text: root.cubit.weekCountText
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            font.pixelSize: 17 * ScreenScale.fontFactor
                        }
                        Skeleton {
                            objectName: "streakWeekCountPlaceholder"
                            visible: root.cubit.loading
                            Layout.preferredWidth: 70 * ScreenScale.widthFactor
                            Layout.preferredHeight: 18 * ScreenScale.heightFactor
                            animate: true
                        }
                        Glyph { icon: root.icons.chevronRight }
                    }

                    Item { width: 1; height: 10 * ScreenScale.heightFactor }

                    // This week against the target.
                    Column {
                        objectName: "statusView"
                        width: parent.width
                        Item { width: 1; height: 15 * ScreenScale.heightFactor; visible: root.cubit.streakCompleted }
                        Skeleton {
                            objectName: "statusTextPlaceholder"
                            visible: root.cubit.loading
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width * 0.7
                            height: 18 * ScreenScale.heightFactor
                            animate: true
                        }
                        Label {
                            objectName: "statusText"
                            visible: !root.cubit.loading
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: root.cubit.statusText
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: !root.cubit.streakCompleted
                            font.pixelSize: 15 * ScreenScale.fontFactor
                        }
                        Item { width: 1; height: 15 * ScreenScale.heightFactor }
                        Row {
                            id: circles
                            objectName: "statusCircles"
                            readonly property int count: root.cubit.circles.length
                            readonly property real side: count > 0
                                                         ? Math.min(55, (parent.width - 10 - 10 * (count - 1)) / count) : 0
                            x: (parent.width - width) / 2
                            spacing: 10 * ScreenScale.widthFactor
                            leftPadding: 5 * ScreenScale.widthFactor
                            rightPadding: 5 * ScreenScale.widthFactor
                            Repeater {
                                model: root.cubit.circles
                                Rectangle {
                                    required property bool modelData
                                    objectName: modelData ? "doneCircle" : "openCircle"
                                    width: circles.side
                                    height: circles.side
                                    radius: width / 2
                                    color: modelData ? "#8CC8FF" : Qt.rgba(0, 0, 0, 0.38)
                                    Checkmark {
                                        anchors.fill: parent
                                        anchors.margins: parent.width * 0.25
                                        outlineWidth: 0
                                        outlineColor: "transparent"
                                        fillColor: parent.modelData ? "white" : root.accent
                                    }
                                }
                            }
                        }
                    }

                    Item { width: 1; height: 20 * ScreenScale.heightFactor }

                    HeatMap {
                        id: heatMap
                        objectName: "historyHeatMap"
                        width: parent.width
                        height: width / 3 + 40 * ScreenScale.heightFactor
                        dayValues: root.cubit.dayValues
                        palette: [Qt.rgba(0, 0, 0, 0.26), ColorShades.lighten(root.accent, 0.3)]
                        labelColor: Qt.rgba(0, 0, 0, 0.38)
                    }
                    // The holder hands over the days of the weeks drawn only.
                    Binding {
                        target: root.cubit
                        property: "heatMapWeeks"
                        value: heatMap.columns
                        when: heatMap.columns > 0
                    }

                    Item { width: 1; height: 50 * ScreenScale.heightFactor }

                    Rectangle {
                        width: parent.width
                        height: longestRow.implicitHeight + 20 * ScreenScale.heightFactor
                        radius: 12 * ScreenScale.widthFactor
                        color: Qt.rgba(1, 0.75, 0.1, 0.25)
                        RowLayout {
                            id: longestRow
                            anchors.fill: parent
                            anchors.margins: 10 * ScreenScale.widthFactor
                            spacing: 8 * ScreenScale.widthFactor
                            Glyph { icon: root.icons.trophy; color: "#FFD54F" }
                            Label {
                                Layout.fillWidth: true
                                text: Translations.current.text("longest_streak")
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: "white"
                                font.pixelSize: 15 * ScreenScale.fontFactor
                            }
                            Skeleton {
                                objectName: "longestStreakPlaceholder"
                                visible: root.cubit.loading
                                Layout.preferredWidth: 70 * ScreenScale.widthFactor
                                Layout.preferredHeight: 18 * ScreenScale.heightFactor
                                animate: true
                            }
                            Label {
                                objectName: "longestStreakText"
                                visible: !root.cubit.loading
                                text: root.cubit.longestStreakText
                                textFormat: Text.PlainText
                                color: "white"
                                font.bold: true
                                font.pixelSize: 15 * ScreenScale.fontFactor
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: 20 * ScreenScale.heightFactor }

            RowLayout {
                x: 10 * ScreenScale.widthFactor
                width: parent.width - 20 * ScreenScale.widthFactor
                spacing: 10 * ScreenScale.widthFactor
                Label {
                    text: Translations.current.text("recent_workouts")
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: 20 * ScreenScale.fontFactor
                }
                Rectangle { Layout.fillWidth: true; height: 1; color: Qt.rgba(1, 1, 1, 0.2) }
            }

            Item { width: 1; height: 10 * ScreenScale.heightFactor }

            ActionButton {
                objectName: "addPastWorkoutButton"
                x: 10 * ScreenScale.widthFactor
                width: parent.width - 20 * ScreenScale.widthFactor
                title: Translations.current.text("add_past_workout_session")
                leading: Component { Glyph { icon: root.icons.plus } }
                onClicked: root.cubit.addPastWorkout()
            }

            // While the history loads: card-sized placeholders.
            Column {
                objectName: "historyLoadingPlaceholder"
                visible: root.cubit.loading
                x: 10 * ScreenScale.widthFactor
                width: parent.width - 20 * ScreenScale.widthFactor
                topPadding: 15 * ScreenScale.heightFactor
                spacing: 15 * ScreenScale.heightFactor
                Repeater {
                    model: 3
                    Skeleton {
                        width: parent.width
                        height: 110 * ScreenScale.heightFactor
                        animate: true
                    }
                }
            }

            Item {
                objectName: "firstWorkoutArea"
                visible: root.cubit.showsFirstWorkoutText
                width: parent.width
                height: visible ? 300 * ScreenScale.heightFactor : 0
                Label {
                    anchors.centerIn: parent
                    width: parent.width - 40 * ScreenScale.widthFactor
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Translations.current.text("log_first_workout")
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.7)
                }
            }
        }

        delegate: RecentWorkoutCardView {
            x: 10 * ScreenScale.widthFactor
            width: list.width - 20 * ScreenScale.widthFactor
        }

        footer: Item { width: 1; height: 150 * ScreenScale.heightFactor }
    }
    // qmllint enable unqualified

    // The list fades into the background over its last 100 points.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 100 * ScreenScale.heightFactor
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(root.background.r, root.background.g, root.background.b, 0) }
            GradientStop { position: 1; color: root.background }
        }
    }
}

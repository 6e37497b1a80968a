pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The plan schedule in its side menu: a top bar with the plans list button,
// the plan's name and the add-workout button, then one section per weekday
// that holds workouts, in the user's week order. The list scrolls once to
// the selected card when it lies below the middle of the screen.
Item {
    id: root
    objectName: "workoutPlanSchedulePage"
    required property WorkoutPlanScheduleCubit cubit
    readonly property WorkoutListIcons icons: WorkoutListIcons {}
    readonly property color background: "#2D2D68"
    readonly property real screenHeight: root.Window.height > 0 ? root.Window.height : root.height

    component Glyph: Text {
        property iconGlyph icon
        text: icon.glyph
        font.family: icon.family
        font.weight: icon.weight
        font.pixelSize: icon.size * ScreenScale.fontFactor
    }

    function scrollToSelected() {
        root.cubit.scrollToSelected(root.screenHeight)
    }

    Connections {
        target: root.cubit as QtObject
        function onScrollRequested(target: real, durationMs: int) {
            scroll.stop()
            scroll.to = target
            scroll.duration = durationMs
            scroll.start()
        }
        function onRefreshCountChanged() {
            root.scrollToSelected()
        }
    }

    SideMenuWrapper {
        id: wrapper
        anchors.fill: parent
        navigator: root.cubit as QtObject

        Item {
            id: menu
            anchors.fill: parent

            Rectangle {
                id: bar
                objectName: "scheduleTopBar"
                width: menu.width
                height: 56 * ScreenScale.heightFactor
                color: root.background
                z: 1

                Glyph {
                    objectName: "schedulePlansButton"
                    icon: root.icons.menu
                    color: "white"
                    opacity: root.cubit.canOpenPlans ? 1 : 0.35
                    anchors.left: parent.left
                    anchors.leftMargin: 20 * ScreenScale.widthFactor
                    anchors.verticalCenter: parent.verticalCenter
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -10
                        enabled: root.cubit.canOpenPlans
                        onClicked: root.cubit.openWorkoutPlans()
                    }
                }
                Text {
                    objectName: "scheduleTitle"
                    anchors.centerIn: parent
                    width: parent.width - 140 * ScreenScale.widthFactor
                    horizontalAlignment: Text.AlignHCenter
                    text: root.cubit.planName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                    font.bold: true
                    font.pixelSize: 18 * ScreenScale.fontFactor
                }
                Rectangle {
                    objectName: "scheduleAddButton"
                    width: 34 * ScreenScale.widthFactor
                    height: width
                    radius: width / 2
                    color: Qt.rgba(1, 1, 1, 0.15)
                    anchors.right: parent.right
                    anchors.rightMargin: 30 * ScreenScale.widthFactor
                    anchors.verticalCenter: parent.verticalCenter
                    Glyph {
                        anchors.centerIn: parent
                        icon: root.icons.plus
                        color: "white"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.cubit.openAddWorkout()
                    }
                }
            }

            Flickable {
                id: list
                objectName: "scheduleList"
                anchors.top: bar.bottom
                anchors.bottom: parent.bottom
                width: menu.width
                clip: true
                contentWidth: width
                contentHeight: column.height
                boundsBehavior: Flickable.DragAndOvershootBounds

                Column {
                    id: column
                    width: list.width
                    // Room above the first section, and below the last so that
                    // the last cards scroll up to the middle of the screen.
                    topPadding: 20 * ScreenScale.heightFactor
                    bottomPadding: root.screenHeight / 2
                    spacing: 25 * ScreenScale.heightFactor
                    Repeater {
                        model: root.cubit.days
                        delegate: WorkoutDayView {
                            width: column.width
                            schedule: root.cubit
                        }
                    }
                }

                NumberAnimation {
                    id: scroll
                    objectName: "scheduleScrollAnimation"
                    target: list
                    property: "contentY"
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
                }
            }
        }
    }

    Component.onCompleted: {
        root.cubit.list = list
        root.scrollToSelected()
    }
}

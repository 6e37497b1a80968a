import QtQuick
import QtQuick.Layouts
import Korvella

// The plans list as a side menu: the title with the plus button of the
// coach's guided plan creation (disabled while the coach cannot take it),
// then the active plan's cell and the others, or the empty text.
Item {
    id: root
    objectName: "workoutPlansPage"
    required property WorkoutPlansCubit cubit
    property real topInset: 0
    readonly property WorkoutBankIcons icons: WorkoutBankIcons {}

    SideMenuWrapper {
        anchors.fill: parent
        // The linter does not see the holder's templated base as the QObject it is.
        // qmllint disable
        navigator: root.cubit
        // qmllint enable
        topInset: root.topInset

        Item {
            anchors.fill: parent

            RowLayout {
                id: bar
                objectName: "workoutPlansBar"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.topMargin: root.topInset + 12 * ScreenScale.heightFactor
                anchors.leftMargin: 20 * ScreenScale.widthFactor
                anchors.rightMargin: 30 * ScreenScale.widthFactor
                height: 44 * ScreenScale.heightFactor
                Text {
                    objectName: "workoutPlansTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: Translations.current.text("workout_plans")
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                }
                Rectangle {
                    objectName: "createWorkoutPlanButton"
                    readonly property bool enabledButton: root.cubit.canCreatePlan
                    Layout.preferredWidth: 36 * ScreenScale.widthFactor
                    Layout.preferredHeight: 36 * ScreenScale.widthFactor
                    radius: width / 2
                    color: "white"
                    opacity: enabledButton ? 1 : 0.38
                    Text {
                        anchors.centerIn: parent
                        text: root.icons.plus.glyph
                        font.family: root.icons.plus.family
                        font.weight: root.icons.plus.weight
                        font.pixelSize: root.icons.plus.size * ScreenScale.fontFactor
                        color: "#2D2D68"
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: parent.enabledButton
                        onClicked: root.cubit.createPlan()
                    }
                }
            }

            Text {
                objectName: "noWorkoutPlans"
                visible: root.cubit.isEmpty
                anchors.centerIn: parent
                width: parent.width - 60 * ScreenScale.widthFactor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Translations.current.text("no_workout_plans_text")
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.54)
                font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
            }

            // The delegates read the page's ids, which qmllint cannot follow into them.
            // qmllint disable unqualified
            ListView {
                id: list
                objectName: "workoutPlansList"
                visible: !root.cubit.isEmpty
                anchors.top: bar.bottom
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 15 * ScreenScale.widthFactor
                anchors.rightMargin: 35 * ScreenScale.widthFactor
                clip: true
                spacing: 10 * ScreenScale.heightFactor
                model: root.cubit.plans
                header: Item { height: 10 * ScreenScale.heightFactor; width: list.width }
                footer: Item { height: 100 * ScreenScale.heightFactor; width: list.width }
                delegate: WorkoutPlanCell {
                    width: list.width
                    onTapped: root.cubit.tapPlan(rowKey)
                    onOptionsTapped: root.cubit.openOptions(rowKey)
                    onShimmerDone: root.cubit.shimmerFinished(rowKey)
                }
            }
        }
    }
}

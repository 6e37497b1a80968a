import QtQuick
import QtQuick.Layouts
import Korvella

// One plan of the plans list: filled with the accent blue when active, its
// name (under "active_workout_plan" for the active plan), the "more" button
// and five information rows; a marked plan shimmers once.
Item {
    id: root
    objectName: "workoutPlanCell"
    required property string rowKey
    required property bool isActive
    required property string name
    required property int levelIndex
    required property string difficulty
    required property string type
    required property string goal
    required property string schedule
    required property string dateCreated
    required property bool shimmers
    required property color cardColor
    readonly property WorkoutBankIcons icons: WorkoutBankIcons {}

    signal tapped()
    signal optionsTapped()
    signal shimmerDone()

    implicitHeight: card.height

    Rectangle {
        id: card
        objectName: "workoutPlanCard"
        width: root.width
        height: column.implicitHeight + 30 * ScreenScale.heightFactor
        radius: 20 * ScreenScale.radiusFactor
        color: root.cardColor

        MouseArea {
            objectName: "workoutPlanCellTap"
            anchors.fill: parent
            onClicked: root.tapped()
        }
        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 15 * ScreenScale.widthFactor
            spacing: 6 * ScreenScale.heightFactor
            RowLayout {
                Layout.fillWidth: true
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2 * ScreenScale.heightFactor
                    Text {
                        objectName: "activeWorkoutPlanLabel"
                        visible: root.isActive
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: Translations.current.text("active_workout_plan")
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                    }
                    Text {
                        objectName: "workoutPlanName"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: root.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: "white"
                        font.bold: true
                        font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                    }
                }
                Text {
                    objectName: "workoutPlanMore"
                    text: root.icons.moreVertical.glyph
                    font.family: root.icons.moreVertical.family
                    font.weight: root.icons.moreVertical.weight
                    font.pixelSize: root.icons.moreVertical.size * ScreenScale.fontFactor
                    color: "white"
                    MouseArea {
                        objectName: "workoutPlanMoreTap"
                        anchors.fill: parent
                        anchors.margins: -10
                        onClicked: root.optionsTapped()
                    }
                }
            }
            Repeater {
                model: [
                    { icon: root.icons.levelStar(root.levelIndex), key: "difficulty", value: root.difficulty },
                    { icon: root.icons.calendar, key: "type", value: root.type },
                    { icon: root.icons.dumbbell, key: "goal", value: root.goal },
                    { icon: root.icons.clock, key: "schedule", value: root.schedule },
                    { icon: root.icons.dateRange, key: "date_created", value: root.dateCreated }
                ]
                delegate: ColumnLayout {
                    id: info
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    spacing: 6 * ScreenScale.heightFactor
                    Rectangle {
                        visible: info.index > 0
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        color: Qt.rgba(1, 1, 1, 0.12)
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6 * ScreenScale.widthFactor
                        Text {
                            text: info.modelData.icon.glyph
                            font.family: info.modelData.icon.family
                            font.weight: info.modelData.icon.weight
                            font.pixelSize: info.modelData.icon.size * ScreenScale.fontFactor
                            color: "white"
                        }
                        Text {
                            text: Translations.current.text(info.modelData.key)
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                        }
                        Text {
                            objectName: "workoutPlanInfo_" + info.modelData.key
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            text: info.modelData.value
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: "white"
                            font.weight: Font.ExtraBold
                            font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                        }
                    }
                }
            }
        }
        ShimmerSweep {
            id: shimmer
            objectName: "workoutPlanShimmer"
            anchors.fill: parent
            cornerRadius: 20
            duration: 1000
            onFinished: root.shimmerDone()
        }
    }
    Component.onCompleted: {
        if (root.shimmers)
            shimmer.start()
    }
    onShimmersChanged: {
        if (root.shimmers)
            shimmer.start()
    }
}

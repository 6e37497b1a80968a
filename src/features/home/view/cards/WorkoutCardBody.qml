import QtQuick
import QtQuick.Layouts
import Korvella

// The home workout card's content: the next workout (its name, the two body
// figures, its target muscles, duration and exercise count), or the message
// and buttons without one; the divider lines over the card while the home
// page's plan has a current workout. The model decides every text and what
// is shown.
Item {
    id: root
    objectName: "workoutCard"
    required property WorkoutCardModel model

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 15 * ScreenScale.widthFactor
        spacing: 0

        // Without a workout the message sits low, over the buttons.
        Item { Layout.fillHeight: true; visible: root.model.showsMessage }
        Text {
            objectName: "workoutCardMessageTitle"
            visible: root.model.showsMessage
            Layout.fillWidth: true
            text: root.model.messageTitle
            textFormat: Text.PlainText
            color: "white"
            font.weight: Font.DemiBold
            font.pixelSize: 22 * ScreenScale.fontFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "workoutCardMessageDescription"
            visible: root.model.showsMessage && root.model.messageDescription !== ""
            Layout.fillWidth: true
            Layout.topMargin: 10 * ScreenScale.heightFactor
            leftPadding: 20 * ScreenScale.widthFactor
            rightPadding: 20 * ScreenScale.widthFactor
            text: root.model.messageDescription
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item { Layout.preferredHeight: 15 * ScreenScale.heightFactor }

        Text {
            objectName: "workoutCardNextLabel"
            visible: root.model.showsWorkout
            Layout.fillWidth: true
            text: root.model.nextWorkoutLabel
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.3)
            font.pixelSize: 12 * ScreenScale.fontFactor
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "workoutCardName"
            visible: root.model.showsWorkout
            Layout.fillWidth: true
            // An empty name keeps its line.
            Layout.minimumHeight: fontMetrics.height
            text: root.model.workoutName
            textFormat: Text.PlainText
            color: "white"
            font.weight: Font.Bold
            font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            FontMetrics { id: fontMetrics; font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor }
        }
        Item {
            objectName: "workoutCardFigures"
            visible: root.model.showsWorkout
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 5
            Loader {
                id: figures
                objectName: root.model.figureKey
                anchors.centerIn: parent
                width: parent.width
                height: Math.min(parent.height, root.model.figureMaxHeight * ScreenScale.heightFactor)
                // Made again for another workout only.
                property string madeFor: ""
                function refresh() {
                    if (!root.model.showsWorkout || figures.madeFor === root.model.figureKey) return
                    figures.madeFor = root.model.figureKey
                    figures.sourceComponent = null
                    figures.sourceComponent = figureRow
                }
                Component.onCompleted: figures.refresh()
                Connections {
                    target: root.model
                    function onFiguresChanged() { figures.refresh() }
                    function onContentChanged() { figures.refresh() }
                }
            }
            // The figures read the card's ids, which this qmllint cannot follow into a component.
            // qmllint disable unqualified
            Component {
                id: figureRow
                Row {
                    spacing: 0
                    readonly property real figureWidth: Math.min(width / 2, root.model.figureMaxWidth * ScreenScale.widthFactor)
                    Item { width: (parent.width - 2 * parent.figureWidth) / 2; height: 1 }
                    Repeater {
                        model: ["front", "back"]
                        delegate: MuscleContainer {
                            required property string modelData
                            width: parent.figureWidth
                            height: parent.height
                            perspective: modelData
                            verticalShift: root.model.figureMoveY * ScreenScale.heightFactor
                            primaryCategories: root.model.primaryCategories
                            secondaryCategories: root.model.secondaryCategories
                            highlightOpacity: root.model.highlightOpacity
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }
        Text {
            visible: root.model.showsWorkout
            Layout.fillWidth: true
            text: root.model.targetMusclesLabel
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.3)
            font.pixelSize: 12 * ScreenScale.fontFactor
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "workoutCardTargetMuscles"
            visible: root.model.showsWorkout
            Layout.fillWidth: true
            leftPadding: 20 * ScreenScale.widthFactor
            rightPadding: 20 * ScreenScale.widthFactor
            text: root.model.targetMuscles
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: AppTheme.titleSmallSize * ScreenScale.fontFactor
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        Item { visible: root.model.showsWorkout; Layout.preferredHeight: 35 * ScreenScale.heightFactor }
        Row {
            objectName: "workoutCardStatistics"
            visible: root.model.showsWorkout
            Layout.fillWidth: true
            Layout.preferredHeight: (root.Window.height > 0 ? root.Window.height : 844) * root.model.statisticsHeightShare
                                    * ScreenScale.widthFactor
            Repeater {
                model: [[root.model.durationLabel, root.model.durationText, "workoutCardDuration"],
                        [root.model.exercisesLabel, root.model.exercisesText, "workoutCardExercises"]]
                delegate: Column {
                    required property var modelData
                    width: parent.width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2.5 * ScreenScale.heightFactor
                    Text {
                        width: parent.width
                        text: parent.modelData[0]
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.3)
                        font.pixelSize: 12 * ScreenScale.fontFactor
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Text {
                        objectName: parent.modelData[2]
                        width: parent.width
                        text: parent.modelData[1]
                        textFormat: Text.PlainText
                        color: "white"
                        font.weight: Font.DemiBold
                        font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }

        ActionButton {
            objectName: "workoutCardAllPlans"
            visible: root.model.showsMessage
            Layout.fillWidth: true
            title: root.model.allPlansText
            color: root.model.allPlansColor
            cornerRadius: 20 * ScreenScale.radiusFactor
            padding: 20 * ScreenScale.widthFactor
            onClicked: root.model.openAllPlans()
        }
        Item { visible: root.model.showsMessage; Layout.preferredHeight: 15 * ScreenScale.heightFactor }
        ActionButton {
            objectName: "workoutCardSecondButton"
            visible: root.model.showsMessage
            Layout.fillWidth: true
            title: root.model.secondButtonText
            disabled: !root.model.secondButtonEnabled
            cornerRadius: 20 * ScreenScale.radiusFactor
            padding: 20 * ScreenScale.widthFactor
            onClicked: root.model.pressSecondButton()
        }
    }

    YShapePainter {
        objectName: "workoutCardDividers"
        anchors.fill: parent
        visible: root.model.showsDividers
    }
}

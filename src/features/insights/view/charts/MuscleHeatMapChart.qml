import QtQuick
import QtQuick.Layouts
import Korvella

// The muscle heat map: a front and a back figure (each at most 145 wide)
// shading the trained muscles red at their share, then the legend and the
// red gradient bar.
ColumnLayout {
    id: root
    objectName: "muscleHeatMapChart"
    required property MuscleHeatMapChartModel model
    spacing: 0

    Component.onCompleted: root.model.viewCreated()
    Component.onDestruction: root.model.viewRemoved()

    // The figures' components read the view's model; qmllint cannot follow them.
    // qmllint disable unqualified
    Component {
        id: frontFigure
        MuscleContainer {
            perspective: "front"
            normalizedMuscleFrequencies: root.model.frequencies
            verticalShift: root.model.moveY
            muscleColor: root.model.muscleColor
            highlightedPrimaryMuscleColor: root.model.highlightColor
        }
    }
    Component {
        id: backFigure
        MuscleContainer {
            perspective: "back"
            normalizedMuscleFrequencies: root.model.frequencies
            verticalShift: root.model.moveY
            muscleColor: root.model.muscleColor
            highlightedPrimaryMuscleColor: root.model.highlightColor
        }
    }

    // qmllint enable unqualified
    // The two figures side by side in the middle of the free height, each
    // as wide as it may be (sized here, not by a layout: a layout gave the
    // figures of a card made before its list knew its width a sliver each).
    Item {
        id: figures
        Layout.fillWidth: true
        Layout.fillHeight: true
        readonly property real figureWidth: Math.min(root.model.figureMaxWidth * ScreenScale.widthFactor, figures.width / 2)
        Row {
            anchors.centerIn: parent
            height: figures.height
            // Each figure is made anew for a new key (new values).
            Loader {
                id: front
                objectName: "heatMapFront"
                readonly property string key: root.model.frontKey
                width: figures.figureWidth
                height: figures.height
                onKeyChanged: { front.active = false; front.active = true }
                sourceComponent: frontFigure
            }
            Loader {
                id: back
                objectName: "heatMapBack"
                readonly property string key: root.model.backKey
                width: figures.figureWidth
                height: figures.height
                onKeyChanged: { back.active = false; back.active = true }
                sourceComponent: backFigure
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 20 * ScreenScale.widthFactor
        Text {
            objectName: "leastWorkedLabel"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            horizontalAlignment: Text.AlignLeft
            text: root.model.leastWorked
            textFormat: Text.PlainText
            color: root.model.textColor
            font.pixelSize: 11 * ScreenScale.fontFactor
        }
        Text {
            objectName: "mostWorkedLabel"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            horizontalAlignment: Text.AlignRight
            text: root.model.mostWorked
            textFormat: Text.PlainText
            color: root.model.textColor
            font.pixelSize: 11 * ScreenScale.fontFactor
        }
    }
    Item { Layout.preferredHeight: 5 * ScreenScale.heightFactor }
    Rectangle {
        id: gradientBar
        objectName: "heatMapGradientBar"
        Layout.fillWidth: true
        Layout.leftMargin: 20 * ScreenScale.widthFactor
        Layout.rightMargin: 20 * ScreenScale.widthFactor
        Layout.preferredHeight: 10 * ScreenScale.heightFactor
        radius: 10
        // From the least worked end to the most worked one: in a right to
        // left language the legend runs from the right, and so does the bar.
        readonly property bool mirrored: root.LayoutMirroring.enabled
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: gradientBar.mirrored ? 1 : 0; color: root.model.gradientStart }
            GradientStop { position: gradientBar.mirrored ? 0 : 1; color: root.model.highlightColor }
        }
    }
    Item { Layout.preferredHeight: 10 * ScreenScale.heightFactor }
}

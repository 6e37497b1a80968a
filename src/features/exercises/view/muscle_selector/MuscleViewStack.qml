import QtQuick
import Korvella

// The tappable body figure: the figure for the holder's side with the
// selection highlighted, the side's column of muscle buttons over it, and
// optionally the round button that turns it. MuscleViewStackModel says what
// each button shows and where a press goes.
Item {
    id: root
    objectName: "muscleViewStack"

    required property MuscleSelectorCubit cubit
    property bool showPerspectiveButton: false
    property bool fadeIn: false
    // A function taking the group's name, or null: the holder toggles it.
    property var musclePressAction: null

    readonly property MuscleViewStackModel stack: MuscleViewStackModel {
        cubit: root.cubit
        hasPressAction: root.musclePressAction !== null
        onPressActionRequested: group => root.musclePressAction(group)
    }
    readonly property MuscleSelectorIcons icons: MuscleSelectorIcons {}

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: root.stack.figureHeight

    SelectorMuscleContainer {
        id: figure
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: root.stack.figureHeight
        perspective: root.cubit.perspective
        selectionMap: root.cubit.selectionMap
        highlightColor: root.stack.highlightColor
        stack: root.stack
        opacity: root.fadeIn ? 0 : 1
        NumberAnimation on opacity {
            id: fade
            objectName: "muscleFigureFade"
            running: root.fadeIn
            from: 0
            to: 1
            duration: root.stack.fadeDuration
            easing.type: Easing.Linear
        }
    }

    Column {
        id: column
        objectName: "muscleButtonColumn"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.stack.columnPadding * ScreenScale.widthFactor
        anchors.rightMargin: root.stack.columnPadding * ScreenScale.widthFactor

        // The rows read the stack's ids, which this qmllint cannot follow into a delegate.
        // qmllint disable unqualified
        Repeater {
            model: root.stack
            delegate: Item {
                id: row
                required property string group
                required property string label
                required property bool trailing
                required property real gap
                required property bool selected
                required property real paddingLeft
                required property color buttonColor
                required property real buttonScale
                width: column.width
                height: button.height

                MuscleButton {
                    id: button
                    anchors.left: row.trailing ? undefined : row.left
                    anchors.right: row.trailing ? row.right : undefined
                    anchors.leftMargin: row.gap * ScreenScale.widthFactor
                    anchors.rightMargin: row.gap * ScreenScale.widthFactor
                    group: row.group
                    label: row.label
                    selected: row.selected
                    paddingLeft: row.paddingLeft
                    buttonColor: row.buttonColor
                    buttonScale: row.buttonScale
                    onClicked: root.stack.press(row.group)
                }
            }
        }
        // qmllint enable unqualified
    }

    // The round button that turns the figure.
    Rectangle {
        objectName: "perspectiveButton"
        visible: root.showPerspectiveButton
        width: root.stack.perspectiveButtonSize
        height: root.stack.perspectiveButtonSize
        radius: 150 * ScreenScale.radiusFactor
        color: "white"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.stack.perspectiveButtonBottom * ScreenScale.heightFactor
        Text {
            anchors.centerIn: parent
            text: root.icons.turnAround.glyph
            font.family: root.icons.turnAround.family
            font.pixelSize: root.icons.turnAround.size
            color: "black"
        }
        MouseArea {
            objectName: "perspectiveButtonArea"
            anchors.fill: parent
            onClicked: root.stack.pressPerspective()
        }
    }
}

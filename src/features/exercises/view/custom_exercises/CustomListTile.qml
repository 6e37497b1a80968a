import QtQuick
import QtQuick.Layouts
import Korvella

// A row of the custom exercise form: a card with a leading icon and a bold
// title; below it a wrap of muscle chips (each with its group's icon, its
// label and a check mark that does nothing), or else the log type's label
// in the primary colour. A plus trails the row while it shows neither.
Rectangle {
    id: root

    property string title
    // A Material icon's glyph.
    property string glyph
    // Group names (for the icons) and their labels, in order.
    property var muscles: []
    property var muscleLabels: []
    property string logTypeText: ""
    readonly property bool showsMuscles: root.muscles.length > 0
    readonly property bool showsPlus: !root.showsMuscles && root.logTypeText === ""

    signal tapped()

    implicitHeight: content.implicitHeight + 28 * ScreenScale.heightFactor
    radius: 16 * ScreenScale.radiusFactor
    color: ColorShades.lighten("#1E213E", 0.15)

    MouseArea {
        objectName: root.objectName + "Area"
        anchors.fill: parent
        onClicked: root.tapped()
    }

    ColumnLayout {
        id: content
        x: 16 * ScreenScale.widthFactor
        y: 14 * ScreenScale.heightFactor
        width: root.width - 32 * ScreenScale.widthFactor
        spacing: 10 * ScreenScale.heightFactor

        RowLayout {
            Layout.fillWidth: true
            spacing: 10 * ScreenScale.widthFactor
            Text {
                text: root.glyph
                font.family: "Material Icons"
                font.pixelSize: 22 * ScreenScale.fontFactor
                color: "white"
                textFormat: Text.PlainText
            }
            Text {
                objectName: root.objectName + "Title"
                Layout.fillWidth: true
                text: root.title
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 16 * ScreenScale.fontFactor
                horizontalAlignment: Text.AlignLeft
            }
            Text {
                objectName: root.objectName + "Plus"
                visible: root.showsPlus
                // Material add.
                text: "\ue145"
                font.family: "Material Icons"
                font.pixelSize: 22 * ScreenScale.fontFactor
                color: "white"
                textFormat: Text.PlainText
            }
        }

        Flow {
            objectName: root.objectName + "Chips"
            visible: root.showsMuscles
            Layout.fillWidth: true
            spacing: 8
            // The delegates read the page's ids, which qmllint cannot follow into them.
            // qmllint disable unqualified
            Repeater {
                model: root.muscles.length
                delegate: Rectangle {
                    id: chip
                    required property int index
                    objectName: "muscleChip_" + chip.index
                    width: chipRow.implicitWidth + 16 * ScreenScale.widthFactor
                    height: chipRow.implicitHeight + 8 * ScreenScale.heightFactor
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0.08)
                    Row {
                        id: chipRow
                        x: 8 * ScreenScale.widthFactor
                        y: 4 * ScreenScale.heightFactor
                        spacing: 8 * ScreenScale.widthFactor
                        MuscleIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            primaryMuscles: [root.muscles[chip.index]]
                            size: 50
                            cornerRadius: 25
                        }
                        Text {
                            objectName: "muscleChipLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.muscleLabels[chip.index] ?? ""
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 14 * ScreenScale.fontFactor
                        }
                        Text {
                            // The chip's delete mark, a check that does nothing (Material check).
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\ue5ca"
                            font.family: "Material Icons"
                            font.pixelSize: 16 * ScreenScale.fontFactor
                            color: "#007AFF"
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }

        Text {
            objectName: root.objectName + "LogType"
            visible: !root.showsMuscles && root.logTypeText !== ""
            Layout.fillWidth: true
            text: root.logTypeText
            textFormat: Text.PlainText
            color: "#007AFF"
            font.pixelSize: 15 * ScreenScale.fontFactor
            horizontalAlignment: Text.AlignLeft
        }
    }
}

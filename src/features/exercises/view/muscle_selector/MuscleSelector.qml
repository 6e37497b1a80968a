import QtQuick
import Korvella

// The muscle tile grid: three rows of square tiles, 330 units high, scrolling
// sideways. Each tile shows the group's icon in a round black badge (with a
// black outline and a small white check badge when selected) and its label
// below. A tap goes to the grid's holder, which changes the caller's list.
GridView {
    id: root
    objectName: "muscleSelectorGrid"

    required property MuscleSelectorGrid grid
    readonly property MuscleSelectorIcons icons: MuscleSelectorIcons {}
    readonly property real tile: root.grid.gridHeight / root.grid.rows

    flow: GridView.FlowTopToBottom
    height: root.grid.gridHeight
    implicitHeight: root.grid.gridHeight
    cellWidth: root.tile
    cellHeight: root.tile
    clip: true
    model: root.grid.muscles

    // The tiles read the grid's holder, which this qmllint cannot follow into a delegate.
    // qmllint disable unqualified
    delegate: Item {
        id: cell
        required property string modelData
        // Follows the holder's list after every tap.
        readonly property bool selected: root.grid.selectedMuscles && root.grid.isSelected(cell.modelData)
        objectName: "muscleTile:" + cell.modelData
        width: root.tile
        height: root.tile

        Rectangle {
            id: badge
            objectName: "muscleTileBadge"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 5 * ScreenScale.heightFactor
            width: root.grid.iconSize + 10
            height: width
            radius: width / 2
            color: "black"
            border.color: "black"
            border.width: cell.selected ? 2 : 0

            MuscleIcon {
                anchors.centerIn: parent
                primaryMuscles: [cell.modelData]
                size: root.grid.iconSize
                cornerRadius: root.grid.iconSize / 2
            }
            Rectangle {
                objectName: "muscleTileCheck"
                visible: cell.selected
                anchors.right: parent.right
                anchors.top: parent.top
                width: 20 * ScreenScale.widthFactor
                height: 20 * ScreenScale.widthFactor
                radius: 10 * ScreenScale.radiusFactor
                color: "white"
                Text {
                    anchors.centerIn: parent
                    text: root.icons.checkCircle.glyph
                    font.family: root.icons.checkCircle.family
                    font.pixelSize: root.icons.checkCircle.size
                    color: AppTheme.primary
                }
            }
        }
        Text {
            objectName: "muscleTileLabel"
            anchors.top: badge.bottom
            anchors.topMargin: 4 * ScreenScale.heightFactor
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.grid.label(cell.modelData)
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 12 * ScreenScale.fontFactor
            color: cell.selected ? AppTheme.primary : "white"
            elide: Text.ElideRight
        }
        MouseArea {
            objectName: "muscleTileArea"
            anchors.fill: parent
            onClicked: root.grid.tap(cell.modelData)
        }
    }
    // qmllint enable unqualified
}

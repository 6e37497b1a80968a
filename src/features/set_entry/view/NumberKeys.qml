import QtQuick
import Korvella

// The number pad: four rows of three keys, 60 points high, each key an
// equal share of the row. The holder gives the cells (a blank one where an
// integer field has no decimal key).
Grid {
    id: root
    objectName: "numberKeys"

    required property WorkoutKeyboardCubit cubit

    columns: 3
    // The delegate reads this view's ids, which this qmllint cannot follow.
    // qmllint disable unqualified
    Repeater {
        model: root.cubit.numberPad
        delegate: Item {
            id: cell
            required property var modelData
            required property int index
            width: root.width / 3
            height: root.cubit.keyHeight * ScreenScale.heightFactor
            NumberKey {
                objectName: "padKey" + cell.index
                anchors.fill: parent
                visible: !cell.modelData.blank
                key: cell.modelData.key
                label: cell.modelData.label
                keyIcon: root.cubit.keyIcon(cell.modelData.key)
                onPressedKey: (key) => root.cubit.keyPressed(key)
            }
        }
    }
}

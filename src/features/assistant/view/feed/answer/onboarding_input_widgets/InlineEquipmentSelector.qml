pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// Which equipment: a 3 x 2 grid of picture cards and Confirm; the grid stays
// frozen after Confirm.
Column {
    id: root

    required property InlineEquipmentSelectorModel model

    leftPadding: 12 * ScreenScale.widthFactor
    rightPadding: 12 * ScreenScale.widthFactor
    spacing: 10 * ScreenScale.heightFactor
    readonly property real innerWidth: root.width - root.leftPadding - root.rightPadding
    readonly property real gap: 8 * ScreenScale.widthFactor
    readonly property real cardWidth: (root.innerWidth - 2 * root.gap) / 3

    Grid {
        objectName: "equipmentGrid"
        columns: 3
        spacing: root.gap
        Repeater {
            model: root.model.labels
            delegate: OnboardingPictureCard {
                required property int index
                required property string modelData
                objectName: "equipment" + index
                width: root.cardWidth
                height: root.cardWidth / 0.9
                label: modelData
                picture: root.model.pictureSources[index]
                selected: root.model.selectedFlags[index] === true
                frozen: root.model.confirmed
                entranceDelay: root.model.entranceDelay(index)
                onTapped: root.model.toggle(index)
            }
        }
    }

    OnboardingConfirmButton {
        objectName: "confirmButton"
        visible: !root.model.confirmed
        width: root.innerWidth
        active: root.model.canConfirm
        onConfirmed: root.model.confirm()
    }
}

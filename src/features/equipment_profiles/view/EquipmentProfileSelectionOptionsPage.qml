import QtQuick
import Korvella

// The options of a tapped profile: Apply unless it is the applied one, Edit
// unless it is built in.
EquipmentProfileActionSheet {
    objectName: "equipmentProfileSelectionOptionsPage"
}

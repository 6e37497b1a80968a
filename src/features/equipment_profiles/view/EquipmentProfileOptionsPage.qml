import QtQuick
import Korvella

// The options of a user profile: Duplicate, and Delete unless built in.
EquipmentProfileActionSheet {
    objectName: "equipmentProfileOptionsPage"
}

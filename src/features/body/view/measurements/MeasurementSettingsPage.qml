import QtQuick
import Korvella

// The measurement settings sheet (0.75 of the screen, 0.5 to 0.85) on the
// sheet colour: the content, over the reminder model and the tracked types
// of the measurements page's own state holder. Dragged to its minimum, it
// closes.
WeightSheetFrame {
    id: root
    objectName: "measurementSettingsPage"
    required property ReminderSettingsModel model
    required property MeasurementSettingsContentModel settings
    navigator: root.model
    initialExtent: 0.75
    minExtent: 0.5
    maxExtent: 0.85
    backgroundColor: root.model.sheetColor

    MeasurementSettingsContent {
        anchors.fill: parent
        model: root.model
        settings: root.settings
    }
}

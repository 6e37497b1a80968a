pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The metric/imperial choice: two equally wide buttons, the selected one in
// the accent blue with a check mark and slightly larger, and optionally a
// full-width health sync button below. It keeps no state: `unitChanged`
// reports a tap (also on the unit already selected) and the owner sets
// `unitSystem` again.
Item {
    id: root
    objectName: "unitSelector"

    // A UnitSystem value: 0 metric, 1 imperial.
    property int unitSystem: 0
    property bool showHealthSync: false
    property bool healthSyncEnabled: true
    readonly property UnitSelectorController controller: controller

    signal unitChanged(int unitSystem)
    signal healthSync()

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: column.implicitHeight

    UnitSelectorController {
        id: controller
        unitSystem: root.unitSystem
        onUnitChosen: unit => root.unitChanged(unit)
    }

    Column {
        id: column
        width: root.width
        topPadding: 10 * ScreenScale.heightFactor
        bottomPadding: root.showHealthSync ? 10 * ScreenScale.heightFactor : 0
        spacing: 15 * ScreenScale.heightFactor

        Row {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 15 * ScreenScale.widthFactor
            readonly property real buttonWidth: Math.max(0.4 * root.width,
                                                         (root.width - buttons.spacing) / 2 - 1)

            Repeater {
                model: [
                    { unit: 0, key: "metric" },
                    { unit: 1, key: "imperial" }
                ]
                delegate: SmallActionButton {
                    id: unitButton
                    required property var modelData
                    objectName: unitButton.modelData.key + "UnitButton"
                    width: Math.min(buttons.buttonWidth, (root.width - buttons.spacing) / 2)
                    title: Translations.current.text(unitButton.modelData.key)
                    contentColor: "white"
                    cornerRadius: 20 * ScreenScale.widthFactor
                    buttonHeight: 18 * ScreenScale.fontFactor + 30 * ScreenScale.heightFactor
                    iconSize: 18 * ScreenScale.fontFactor
                    buttonIcon: unitButton.modelData.unit === 0 ? controller.metricIcon : controller.imperialIcon
                    backgroundColor: unitButton.modelData.unit === 0 ? controller.metricBackground
                                                                     : controller.imperialBackground
                    scale: unitButton.modelData.unit === 0 ? controller.metricScale : controller.imperialScale
                    Behavior on scale { NumberAnimation { duration: 200 } }
                    onClicked: controller.choose(unitButton.modelData.unit)
                }
            }
        }

        SmallActionButton {
            objectName: "healthSyncButton"
            visible: root.showHealthSync
            enabled: root.healthSyncEnabled
            opacity: enabled ? 1 : 0.4
            width: root.width
            title: Translations.current.text("sync_with_apple_health")
            buttonIcon: controller.syncIcon
            contentColor: "white"
            backgroundColor: Qt.rgba(1, 1, 1, 0.12)
            cornerRadius: 20 * ScreenScale.widthFactor
            iconSize: 18 * ScreenScale.fontFactor
            buttonHeight: 18 * ScreenScale.fontFactor + 40 * ScreenScale.heightFactor
            onClicked: root.healthSync()
        }
    }
}

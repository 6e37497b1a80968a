pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The guided weight input: the unit selector (with the health sync for the
// current weight), the weight wheel fading in, and in target mode the swipe
// hint until the first move. WeightRulerModel holds the state and talks to
// the host; this view lays it out.
Item {
    id: root
    objectName: "weightRuler"

    required property WeightRulerModel model

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: column.implicitHeight

    Component.onCompleted: root.model.shown()

    Column {
        id: column
        width: root.width

        // Inset as the question bubble above it is.
        UnitSelector {
            x: 20 * ScreenScale.widthFactor
            width: parent.width - 2 * x
            unitSystem: root.model.unitSystem
            showHealthSync: root.model.showHealthSync
            healthSyncEnabled: root.model.healthSyncAvailable && !root.model.syncing
            onUnitChanged: unit => root.model.chooseUnit(unit)
            onHealthSync: root.model.syncWithHealth()
        }

        Item {
            id: wheelArea
            objectName: "weightWheelArea"
            // The wheel made for the current key.
            property Item wheel: null
            width: parent.width
            height: wheelArea.wheel ? wheelArea.wheel.implicitHeight : 0
            opacity: 0
            NumberAnimation {
                id: fadeIn
                target: wheelArea
                property: "opacity"
                to: 1
                duration: 1200
                easing.type: Easing.OutCubic
            }
            Timer {
                interval: 400
                running: true
                onTriggered: fadeIn.start()
            }
            Repeater {
                // One wheel per key and import: a unit switch or a health
                // import makes a new one at the weight held.
                model: [root.model.wheelKey + "#" + root.model.wheelGeneration]
                onItemAdded: (index, item) => { wheelArea.wheel = item }
                onItemRemoved: (index, item) => { if (wheelArea.wheel === item) wheelArea.wheel = null }
                delegate: AnimatedWeightPicker {
                    id: picker
                    required property string modelData
                    readonly property string key: root.model.wheelKey
                    readonly property int generation: root.model.wheelGeneration
                    objectName: "weightWheel"
                    width: wheelArea.width
                    minValue: root.model.minDisplay
                    maxValue: root.model.maxDisplay
                    initialValue: root.model.wheelInitial
                    referenceValue: root.model.referenceDisplay
                    showDifference: root.model.targetMode
                    unitLabel: root.model.unitLabel
                    rightToLeft: root.LayoutMirroring.enabled
                    selectedValueColor: "cyan"
                    unitColor: "cyan"
                    selectedTickColor: "cyan"
                    majorTickColor: Qt.rgba(1, 1, 1, 0.7)
                    subTickColor: Qt.rgba(1, 1, 1, 0.5)
                    minorTickColor: Qt.rgba(1, 1, 1, 0.3)
                    majorLabelColor: Qt.rgba(1, 1, 1, 0.6)
                    Component.onCompleted: {
                        // Fixed at creation: the wheel reports under the key it was made for.
                        picker.madeKey = picker.key
                        picker.madeGeneration = picker.generation
                    }
                    property string madeKey: ""
                    property int madeGeneration: -1
                    Connections {
                        target: picker.wheel
                        function onValueSelected(value) {
                            root.model.wheelChanged(picker.madeKey, picker.madeGeneration, value)
                        }
                    }
                }
            }
        }

        SwipeHintRow {
            objectName: "swipeHint"
            visible: root.model.showSwipeHint
            width: parent.width
            model: root.model.swipeHint
        }

        Item { width: 1; height: 20 * ScreenScale.heightFactor }
    }
}

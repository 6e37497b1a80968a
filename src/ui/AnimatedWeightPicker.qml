pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// A horizontal ruler for choosing a value between a minimum and a maximum in
// steps of 0.1: the tick under the centre is the selection, shown large above
// the ruler; optionally a reference is marked, the stretch to it tinted and
// the difference shown below. WeightWheelModel decides what each tick shows;
// listen to `wheel.valueSelected` for the owner's onChanged.
Item {
    id: root

    property alias minValue: ticks.minValue
    property alias maxValue: ticks.maxValue
    property alias initialValue: ticks.initialValue
    property alias referenceValue: ticks.referenceValue
    property alias rightToLeft: ticks.rightToLeft
    property alias showDifference: ticks.showDifference
    property alias unitLabel: ticks.unitLabel
    property alias selectedTickColor: ticks.selectedTickColor
    property alias majorTickColor: ticks.majorTickColor
    property alias subTickColor: ticks.subTickColor
    property alias minorTickColor: ticks.minorTickColor
    property bool showSelectedValue: true
    property bool showUnit: true
    property color selectedValueColor: "black"
    property color unitColor: "gray"
    property color majorLabelColor: "gray"
    property real selectedValuePixelSize: 57 * ScreenScale.fontFactor
    readonly property WeightWheelModel wheel: ticks

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: column.implicitHeight

    WeightWheelModel { id: ticks }

    Column {
        id: column
        width: root.width

        Row {
            visible: root.showSelectedValue
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10 * ScreenScale.widthFactor
            Text {
                id: valueText
                objectName: "selectedValue"
                text: ticks.selectedValueText
                textFormat: Text.PlainText
                color: root.selectedValueColor
                font.pixelSize: root.selectedValuePixelSize
                font.weight: Font.Black
            }
            Text {
                objectName: "unitLabel"
                visible: root.showUnit
                anchors.baseline: valueText.baseline
                text: ticks.unitLabel
                textFormat: Text.PlainText
                color: root.unitColor
                font.pixelSize: 20 * ScreenScale.fontFactor
            }
        }
        Item { width: 1; height: 20 * ScreenScale.heightFactor }

        ListView {
            id: ruler
            objectName: "ruler"
            width: parent.width
            height: 75 * ScreenScale.heightFactor
            // Whole pixels: the view snaps to ticks and keeps the centred one selected.
            readonly property real tickWidth: Math.round(30 * ScreenScale.widthFactor)
            orientation: ListView.Horizontal
            // The ticks run largest first in a left-to-right layout and
            // smallest first in a right-to-left one; drawn from the right,
            // both put the small values where the layout expects them.
            layoutDirection: Qt.RightToLeft
            model: ticks
            snapMode: ListView.SnapToItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: width / 2 - ruler.tickWidth / 2
            preferredHighlightEnd: width / 2 + ruler.tickWidth / 2
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            cacheBuffer: 300
            reuseItems: true
            currentIndex: ticks.initialIndex
            onCurrentIndexChanged: ticks.select(currentIndex)

            function jumpToInitial() {
                currentIndex = ticks.initialIndex
                positionViewAtIndex(ticks.initialIndex, ListView.Center)
            }
            Connections {
                target: ticks
                function onGenerationChanged() { ruler.jumpToInitial() }
            }
            Component.onCompleted: jumpToInitial()
            // A mouse wheel turns the ruler one tick per notch (a touchpad's
            // small steps add up to notches).
            WheelHandler {
                objectName: "rulerWheel"
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                property real pending: 0
                onWheel: event => {
                    const delta = event.angleDelta.y !== 0 ? event.angleDelta.y : -event.angleDelta.x
                    pending += delta
                    const notches = pending > 0 ? Math.floor(pending / 120) : Math.ceil(pending / 120)
                    if (notches === 0) return
                    pending -= notches * 120
                    ruler.currentIndex = ticks.indexAfterNotches(notches)
                    ruler.positionViewAtIndex(ruler.currentIndex, ListView.Center)
                }
            }

            delegate: Item {
                id: tick
                required property int index
                required property string label
                required property double labelSize
                required property double barHeight
                required property double barWidth
                required property color barColor
                required property color tint
                width: ruler.tickWidth
                height: ruler.height

                Rectangle {
                    anchors.fill: parent
                    color: tick.tint
                    Behavior on color { ColorAnimation { duration: 400; easing.type: Easing.InOutQuad } }
                }
                Text {
                    visible: tick.label.length > 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: bar.top
                    anchors.bottomMargin: 5 * ScreenScale.heightFactor
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: tick.label
                    textFormat: Text.PlainText
                    color: root.majorLabelColor
                    font.pixelSize: tick.labelSize * ScreenScale.fontFactor
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Rectangle {
                    id: bar
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: tick.barWidth * ScreenScale.widthFactor
                    height: tick.barHeight * ScreenScale.heightFactor
                    radius: 2 * ScreenScale.radiusFactor
                    color: tick.barColor
                }
            }
        }
        Item { width: 1; height: 40 * ScreenScale.heightFactor }

        Text {
            objectName: "differenceText"
            anchors.horizontalCenter: parent.horizontalCenter
            property string shown: ticks.differenceText
            text: shown
            textFormat: Text.PlainText
            visible: opacity > 0
            opacity: root.showDifference && shown.length > 0 ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 400 } }
            color: "cyan"
            font.pixelSize: 28 * ScreenScale.fontFactor
            font.weight: Font.Bold
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The weight page's range pills: one per range, in the ranges' order, the
// selected one blue. A tap goes to the pills' holder (a selection click,
// then the range action), also on the selected pill.
//
// The row stays inside the width it is given: where the labels are long (as
// in several languages) the pills' side padding narrows first, down to
// `leastPadding`, then the labels' type gets smaller, so no pill is cut off.
Item {
    id: root
    objectName: "timeRangePills"
    required property WeightTimeRangePills pills
    required property int selectedRange

    readonly property real gap: 6 * ScreenScale.widthFactor
    readonly property real fullPadding: 24 * ScreenScale.widthFactor
    readonly property real leastPadding: 12 * ScreenScale.widthFactor
    readonly property real fullFontSize: 12 * ScreenScale.fontFactor
    readonly property int count: root.pills.labelKeys.length
    // The labels' widths at their full size, read from hidden copies (the
    // shown labels' widths follow the fitting, which must not read them).
    readonly property real labelsWidth: {
        let sum = 0
        for (let i = 0; i < measures.count; ++i) {
            const label = measures.itemAt(i)
            if (label) sum += label.implicitWidth
        }
        return sum
    }
    readonly property real labelsHeight: {
        let most = 0
        for (let i = 0; i < measures.count; ++i) {
            const label = measures.itemAt(i)
            if (label) most = Math.max(most, label.implicitHeight)
        }
        return most
    }
    readonly property real naturalWidth: labelsWidth + count * (gap + fullPadding)
    readonly property real room: width > 0 ? width : naturalWidth
    readonly property real padding: count === 0 ? fullPadding
        : Math.max(leastPadding, Math.min(fullPadding, (room - labelsWidth) / count - gap))
    // Below 1 only when the least padding still leaves no room; one pixel
    // kept spare so that rounding never pushes the last pill out.
    readonly property real fontScale: labelsWidth <= 0 ? 1
        : Math.max(0.5, Math.min(1, (room - 1 - count * (gap + padding)) / labelsWidth))

    implicitHeight: row.implicitHeight
    implicitWidth: naturalWidth

    Row {
        visible: false
        Repeater {
            id: measures
            model: root.pills.labelKeys
            delegate: Text {
                required property string modelData
                text: Translations.current.text(modelData)
                textFormat: Text.PlainText
                font.pixelSize: root.fullFontSize
                font.weight: Font.DemiBold
            }
        }
    }

    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        // Text does not narrow exactly in step with its size: whatever is
        // left over after the fitting is taken up by scaling the row (a
        // fraction of a percent; it does not feed back into the layout).
        scale: implicitWidth > root.room ? root.room / implicitWidth : 1
        Repeater {
            model: root.pills.labelKeys
            delegate: Item {
                id: cell
                required property int index
                required property string modelData
                readonly property bool selected: index === root.selectedRange
                width: pill.width + root.gap
                height: pill.height
                Rectangle {
                    id: pill
                    objectName: "timeRangePill" + cell.index
                    anchors.centerIn: parent
                    width: label.implicitWidth + root.padding
                    height: Math.max(root.labelsHeight, label.implicitHeight) + 12 * ScreenScale.heightFactor
                    radius: 10 * ScreenScale.radiusFactor
                    color: cell.selected ? "#007AFF" : Qt.rgba(1, 1, 1, 0.06)
                    Behavior on color { ColorAnimation { duration: 200 } }
                    Text {
                        id: label
                        anchors.centerIn: parent
                        text: Translations.current.text(cell.modelData)
                        textFormat: Text.PlainText
                        color: cell.selected ? "white" : Qt.rgba(1, 1, 1, 0.5)
                        Behavior on color { ColorAnimation { duration: 200 } }
                        font.pixelSize: Math.max(1, Math.floor(root.fullFontSize * root.fontScale))
                        font.weight: Font.DemiBold
                    }
                    TapHandler {
                        onTapped: root.pills.tap(cell.index)
                    }
                }
            }
        }
    }
}

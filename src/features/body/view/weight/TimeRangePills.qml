pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The weight page's range pills: one per range, in the ranges' order, the
// selected one blue. A tap goes to the pills' holder (a selection click,
// then the range action), also on the selected pill.
Item {
    id: root
    objectName: "timeRangePills"
    required property WeightTimeRangePills pills
    required property int selectedRange

    implicitHeight: row.implicitHeight
    implicitWidth: row.implicitWidth

    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        Repeater {
            model: root.pills.labelKeys
            delegate: Item {
                id: cell
                required property int index
                required property string modelData
                readonly property bool selected: index === root.selectedRange
                width: pill.width + 6 * ScreenScale.widthFactor
                height: pill.height
                Rectangle {
                    id: pill
                    objectName: "timeRangePill" + cell.index
                    anchors.centerIn: parent
                    width: label.implicitWidth + 24 * ScreenScale.widthFactor
                    height: label.implicitHeight + 12 * ScreenScale.heightFactor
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
                        font.pixelSize: 12 * ScreenScale.fontFactor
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

import QtQuick
import Korvella

// The frame of the weight sheets: a draggable sheet with the handle, on the
// sheet colour, that pops its route when dragged to its minimum.
Item {
    id: root
    required property QtObject navigator
    property real initialExtent: 0.7
    property real minExtent: 0.4
    property real maxExtent: 0.95
    property color backgroundColor: "transparent"
    default property alias content: wrapper.content
    readonly property DraggableSheetController controller: sheet.controller
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.navigator
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        objectName: "weightSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: root.initialExtent
        minExtent: root.minExtent
        maxExtent: root.maxExtent
        BottomSheetWrapper {
            id: wrapper
            anchors.fill: parent
            backgroundColor: root.backgroundColor
        }
    }
}

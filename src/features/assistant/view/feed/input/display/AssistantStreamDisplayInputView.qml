import QtQuick
import Korvella

// A display input: the coach's bubble with the item's text (when it has
// one) and 10 of space, then the screen the item names, hosted by name. A
// name nothing registers shows the bubble only.
Item {
    id: root
    objectName: "displayInputView"

    property string text: ""
    property AssistantCubit coach: null
    property CoachViewRegistry registry: null
    property string itemKey: ""
    property string viewName: ""
    property var parameters: ({})

    implicitHeight: column.height

    Column {
        id: column
        width: root.width
        AssistantTextBubbleView {
            objectName: "displayInputBubble"
            visible: root.text !== ""
            width: parent.width
            height: visible ? implicitHeight : 0
            text: root.text
        }
        Item {
            visible: root.text !== ""
            width: 1
            height: visible ? 10 * ScreenScale.heightFactor : 0
        }
        CoachViewHost {
            objectName: "displayInputScreen"
            width: root.width
            height: implicitHeight
            coach: root.coach
            registry: root.registry
            itemKey: root.itemKey
            viewName: root.registry !== null ? root.viewName : ""
            parameters: root.parameters ?? ({})
        }
    }
}

import QtQuick
import Korvella

// A custom input item: the coach's bubble with the item's text (when it has
// one) and 10 of space, then the view the item names, hosted by name.
AssistantStreamHolder {
    id: root
    objectName: "customInputView"

    required property string text
    // The view the item names, hosted by name through the registry...
    property AssistantCubit coach: null
    property CoachViewRegistry registry: null
    property string itemKey: ""
    property string viewName: ""
    property var parameters: ({})
    // ... or a view given whole, which takes its place.
    property Component hosted: null

    Column {
        width: root.width
        Rectangle {
            objectName: "customInputBubble"
            visible: root.text !== ""
            x: 20 * ScreenScale.widthFactor
            width: parent.width - 40 * ScreenScale.widthFactor
            height: visible ? Math.max(65 * ScreenScale.heightFactor, label.implicitHeight + 30 * ScreenScale.heightFactor) : 0
            radius: 20 * ScreenScale.radiusFactor
            color: "#007AFF"
            Text {
                id: label
                anchors.centerIn: parent
                width: parent.width - 40 * ScreenScale.widthFactor
                text: root.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: "#FFFFFF"
                font.pixelSize: 14 * ScreenScale.fontFactor
                font.weight: Font.Medium
            }
        }
        Item {
            objectName: "customInputGap"
            visible: root.text !== ""
            width: 1
            height: visible ? 10 * ScreenScale.heightFactor : 0
        }
        Loader {
            objectName: "customInputHosted"
            width: root.width
            sourceComponent: root.hosted
        }
        CoachViewHost {
            objectName: "customInputByName"
            readonly property bool used: root.hosted === null && root.coach !== null && root.registry !== null
            visible: used
            width: root.width
            height: visible ? implicitHeight : 0
            coach: root.coach
            registry: root.registry
            itemKey: root.itemKey
            viewName: used ? root.viewName : ""
            parameters: root.parameters ?? ({})
        }
    }
}

import QtQuick
import QtQuick.Controls
import Korvella

// A field of the sign-in sheet: a Material icon in front, an optional
// control behind, and the error text below it (none while it is empty).
TextField {
    id: field

    property string icon: ""
    property string errorText: ""
    property Item trailing: null

    readonly property bool mirrored: LayoutMirroring.enabled
    leftPadding: field.mirrored ? (field.trailing ? 48 : 12) : 44
    rightPadding: field.mirrored ? 44 : (field.trailing ? 48 : 12)
    bottomInset: errorLabel.visible ? errorLabel.height + 4 : 0
    bottomPadding: 12 + bottomInset
    placeholderTextColor: Qt.rgba(1, 1, 1, 0.5)
    color: "white"
    font.pixelSize: 16 * ScreenScale.fontFactor
    background: Rectangle {
        radius: 12 * ScreenScale.radiusFactor
        color: Qt.rgba(1, 1, 1, 0.08)
        border.color: field.errorText !== "" ? "#FF3B30" : Qt.rgba(1, 1, 1, 0.15)
    }

    onTrailingChanged: if (field.trailing) field.trailing.parent = field

    Binding {
        target: field.trailing
        when: field.trailing !== null
        property: "x"
        value: !field.trailing ? 0 : field.mirrored ? 4 : field.width - field.trailing.width - 4
    }
    Binding {
        target: field.trailing
        when: field.trailing !== null
        property: "y"
        value: field.trailing ? (field.height - field.bottomInset - field.trailing.height) / 2 : 0
    }

    Text {
        objectName: field.objectName + "Icon"
        x: field.mirrored ? field.width - 34 * ScreenScale.widthFactor : 12 * ScreenScale.widthFactor
        y: (field.height - field.bottomInset - height) / 2
        text: field.icon
        font.family: "Material Icons"
        font.pixelSize: 22 * ScreenScale.fontFactor
        color: Qt.rgba(1, 1, 1, 0.7)
        textFormat: Text.PlainText
    }

    Text {
        id: errorLabel
        objectName: field.objectName + "Error"
        anchors.bottom: parent.bottom
        width: field.width
        visible: field.errorText !== ""
        text: field.errorText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: "#FF3B30"
        font.pixelSize: 13 * ScreenScale.fontFactor
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The large main action button: flat, rounded, with an optional selection
// mark, a leading view, a title and a subtitle view. Selectable buttons align
// their content to the start, the others centre it.
AbstractButton {
    id: root
    objectName: "actionButton"

    property string title: ""
    // A view under the title.
    property Component subtitle: null
    // Or a plain line under the title, for a caller whose components are
    // bound to their own context (a delegate's).
    property string subtitleText: ""
    // A view before the title.
    property Component leading: null
    property color color: root.blue
    // Background when selected (a colour); blue when left unset.
    property var selectedColor: undefined
    property real cornerRadius: 100 * ScreenScale.radiusFactor
    property bool disabled: false
    property bool selectable: false
    property bool selected: false

    readonly property color blue: "#007AFF"
    readonly property bool hasTexts: root.title !== "" || root.subtitle !== null || root.subtitleText !== ""

    enabled: !root.disabled
    opacity: root.disabled ? 0.5 : 1
    leftPadding: 10 * ScreenScale.widthFactor
    rightPadding: 10 * ScreenScale.widthFactor
    topPadding: 17.5 * ScreenScale.heightFactor
    bottomPadding: 17.5 * ScreenScale.heightFactor
    implicitWidth: root.implicitContentWidth + root.leftPadding + root.rightPadding
    implicitHeight: root.implicitContentHeight + root.topPadding + root.bottomPadding

    background: Rectangle {
        objectName: "actionButtonBackground"
        radius: root.cornerRadius
        color: root.selected ? (root.selectedColor !== undefined && root.selectedColor !== null ? root.selectedColor : root.blue) : root.color
    }

    contentItem: RowLayout {
        objectName: "actionButtonRow"
        spacing: 0

        Item {
            Layout.fillWidth: !root.selectable
            visible: !root.selectable
        }
        Text {
            objectName: "actionButtonMark"
            visible: root.selectable
            // Material check_circle and radio_button_unchecked.
            text: root.selected ? "\ue86c" : "\ue836"
            font.family: "Material Icons"
            font.pixelSize: 24 * ScreenScale.fontFactor
            color: "white"
            textFormat: Text.PlainText
        }
        Item {
            objectName: "actionButtonMarkGap"
            visible: root.selectable
            Layout.preferredWidth: 10 * ScreenScale.widthFactor
        }
        Loader {
            objectName: "actionButtonLeading"
            active: root.leading !== null
            visible: active
            sourceComponent: root.leading
        }
        Item {
            objectName: "actionButtonLeadingGap"
            visible: root.leading !== null && root.hasTexts
            Layout.preferredWidth: 10 * ScreenScale.widthFactor
        }
        ColumnLayout {
            objectName: "actionButtonTexts"
            visible: root.hasTexts
            spacing: 0
            Layout.fillWidth: root.selectable
            Layout.alignment: Qt.AlignVCenter

            Text {
                objectName: "actionButtonTitle"
                visible: root.title !== ""
                text: root.title
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 15 * ScreenScale.fontFactor
                font.weight: 800
                horizontalAlignment: root.selectable ? Text.AlignLeft : Text.AlignHCenter
                Layout.alignment: root.selectable ? Qt.AlignLeft : Qt.AlignHCenter
                Layout.fillWidth: root.selectable
            }
            Loader {
                objectName: "actionButtonSubtitle"
                active: root.subtitle !== null
                visible: active
                sourceComponent: root.subtitle
                Layout.alignment: root.selectable ? Qt.AlignLeft : Qt.AlignHCenter
            }
            Text {
                objectName: "actionButtonSubtitleText"
                visible: root.subtitleText !== ""
                text: root.subtitleText
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.54)
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 12 * ScreenScale.fontFactor
                Layout.alignment: root.selectable ? Qt.AlignLeft : Qt.AlignHCenter
            }
        }
        Item {
            Layout.fillWidth: !root.selectable
            visible: !root.selectable
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// A compact pill-shaped button: an optional icon and an optional one-line
// title, a gap of 5 between them only when both are shown.
AbstractButton {
    id: root
    objectName: "smallActionButton"

    property string title: ""
    property color contentColor: root.palette.buttonText
    // The icon before the title; none when its glyph is empty. (`icon` is
    // the control's own icon group, unused here.)
    property iconGlyph buttonIcon
    property real iconSize: 24 * ScreenScale.fontFactor
    property color backgroundColor: root.palette.button
    property real cornerRadius: 15 * ScreenScale.radiusFactor
    property real minimumWidth: 64 * ScreenScale.widthFactor
    property real buttonHeight: 35 * ScreenScale.heightFactor

    readonly property bool hasIcon: root.buttonIcon.glyph !== ""
    readonly property bool hasTitle: root.title !== ""

    leftPadding: 10 * ScreenScale.widthFactor
    rightPadding: 10 * ScreenScale.widthFactor
    topPadding: 5 * ScreenScale.heightFactor
    bottomPadding: 5 * ScreenScale.heightFactor
    implicitHeight: root.buttonHeight
    implicitWidth: Math.max(root.minimumWidth, root.implicitContentWidth + root.leftPadding + root.rightPadding)

    background: Rectangle {
        objectName: "smallActionButtonBackground"
        radius: root.cornerRadius
        color: root.backgroundColor
    }

    contentItem: RowLayout {
        spacing: 0
        Text {
            objectName: "smallActionButtonIcon"
            visible: root.hasIcon
            text: root.buttonIcon.glyph
            font.family: root.buttonIcon.family
            font.weight: root.buttonIcon.weight
            font.pixelSize: root.iconSize
            color: root.contentColor
            textFormat: Text.PlainText
        }
        Item {
            objectName: "smallActionButtonGap"
            visible: root.hasIcon && root.hasTitle
            Layout.preferredWidth: 5 * ScreenScale.widthFactor
        }
        Text {
            objectName: "smallActionButtonTitle"
            visible: root.hasTitle
            text: root.title
            textFormat: Text.PlainText
            color: root.contentColor
            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
            font.weight: 700
            maximumLineCount: 1
            elide: Text.ElideRight
            horizontalAlignment: root.hasIcon ? Text.AlignLeft : Text.AlignHCenter
            Layout.fillWidth: true
        }
    }
}

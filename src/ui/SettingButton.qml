import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// A full-width settings row: the title, the value under it when given and an
// optional extra view, on a rounded lighter navy, 20 in from either side.
Item {
    id: root
    objectName: "settingButton"

    required property string title
    property string valueText: ""
    // A view under the texts.
    property Component extra: null

    signal clicked()

    readonly property color background: ColorShades.lighten("#2D2D68", 0.2)
    readonly property color valueColor: ColorShades.lighten("#007AFF", 0.2)

    implicitHeight: button.implicitHeight
    implicitWidth: button.implicitWidth + 40 * ScreenScale.widthFactor

    AbstractButton {
        id: button
        objectName: "settingButtonButton"
        anchors.fill: parent
        anchors.leftMargin: 20 * ScreenScale.widthFactor
        anchors.rightMargin: 20 * ScreenScale.widthFactor
        padding: 20 * ScreenScale.widthFactor
        onClicked: root.clicked()
        implicitHeight: button.implicitContentHeight + button.topPadding + button.bottomPadding
        implicitWidth: button.implicitContentWidth + button.leftPadding + button.rightPadding

        background: Rectangle {
            objectName: "settingButtonBackground"
            radius: 20 * ScreenScale.radiusFactor
            color: root.background
        }

        contentItem: ColumnLayout {
            spacing: 0
            Text {
                objectName: "settingButtonTitle"
                text: root.title
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                font.weight: 700
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Text {
                objectName: "settingButtonValue"
                visible: root.valueText !== ""
                text: root.valueText
                textFormat: Text.PlainText
                color: root.valueColor
                font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                font.weight: 700
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Loader {
                objectName: "settingButtonExtra"
                active: root.extra !== null
                visible: active
                sourceComponent: root.extra
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import Korvella

// The Apple Health card: on a dark rounded panel, the heart badge, the title,
// the description, the error line when there is one, the blue "Connect Now"
// button (a spinner while loading) and "Skip for now".
Item {
    id: root
    objectName: "healthPermissionRequest"

    required property HealthPermissionRequestModel model

    implicitHeight: panel.height + 40 * ScreenScale.heightFactor

    Rectangle {
        id: panel
        objectName: "healthPermissionPanel"
        x: 20 * ScreenScale.widthFactor
        width: root.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        height: column.implicitHeight + 48 * ScreenScale.heightFactor
        radius: 24 * ScreenScale.radiusFactor
        color: root.model.panelColor

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 48 * ScreenScale.widthFactor
            spacing: 16 * ScreenScale.heightFactor

            Rectangle {
                objectName: "healthPermissionBadge"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72 * ScreenScale.widthFactor
                height: width
                radius: width / 2
                color: root.model.badgeFill
                Text {
                    anchors.centerIn: parent
                    text: root.model.badgeIcon.glyph
                    font.family: root.model.badgeIcon.family
                    font.weight: root.model.badgeIcon.weight
                    font.pixelSize: root.model.badgeIcon.size * ScreenScale.fontFactor
                    color: root.model.accent
                }
            }
            Text {
                objectName: "healthPermissionTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: root.model.title
                color: root.model.titleColor
                font.pixelSize: 22 * ScreenScale.fontFactor
                font.weight: Font.Bold
            }
            Text {
                objectName: "healthPermissionDescription"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: root.model.description
                color: root.model.descriptionColor
                font.pixelSize: 15 * ScreenScale.fontFactor
                lineHeight: 1.2
            }
            Text {
                objectName: "healthPermissionError"
                visible: root.model.hasError
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: root.model.errorText
                color: root.model.errorColor
                font.pixelSize: 13 * ScreenScale.fontFactor
            }
            Rectangle {
                id: connect
                objectName: "healthPermissionConnect"
                width: parent.width
                height: 52 * ScreenScale.heightFactor
                radius: 16 * ScreenScale.radiusFactor
                color: root.model.accent
                opacity: connectArea.pressed ? 0.8 : 1
                readonly property bool enabledForTaps: root.model.connectEnabled
                Text {
                    anchors.centerIn: parent
                    visible: !root.model.loading
                    textFormat: Text.PlainText
                    text: root.model.connectLabel
                    color: root.model.titleColor
                    font.pixelSize: 17 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                }
                BusyIndicator {
                    objectName: "healthPermissionSpinner"
                    anchors.centerIn: parent
                    visible: root.model.loading
                    running: visible
                    width: 24 * ScreenScale.widthFactor
                    height: width
                }
                MouseArea {
                    id: connectArea
                    anchors.fill: parent
                    enabled: connect.enabledForTaps
                    onClicked: root.model.connectNow()
                }
            }
            Item {
                objectName: "healthPermissionSkip"
                width: parent.width
                height: 36 * ScreenScale.heightFactor
                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: root.model.skipLabel
                    color: root.model.skipColor
                    opacity: root.model.skipEnabled ? 1 : 0.5
                    font.pixelSize: 15 * ScreenScale.fontFactor
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: root.model.skipEnabled
                    onClicked: root.model.skip()
                }
            }
        }
    }
}

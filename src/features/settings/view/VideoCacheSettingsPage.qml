pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The video cache page: the header (back, title, the pause or play button),
// then one scrolling grouped list: the status cards, the settings rows, the
// authentication card while signed out and the clearing actions. Every text,
// colour and visibility comes from the page model.
Rectangle {
    id: root
    objectName: "videoCacheSettingsPage"
    required property VideoCacheSettingsModel model

    color: "#1E213E"

    component SectionTitle: Text {
        Layout.fillWidth: true
        Layout.leftMargin: 32 * ScreenScale.widthFactor
        Layout.rightMargin: 32 * ScreenScale.widthFactor
        Layout.topMargin: 20 * ScreenScale.heightFactor
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.6)
        font.pixelSize: 13 * ScreenScale.fontFactor
        font.capitalization: Font.AllUppercase
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
    }
    component Glyph: Text {
        required property var glyph
        text: glyph.glyph
        font.family: glyph.family
        font.weight: glyph.weight
        font.pixelSize: glyph.size * ScreenScale.fontFactor
    }

    RowLayout {
        id: header
        objectName: "videoCacheHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 8 * ScreenScale.heightFactor + 44 * ScreenScale.heightFactor
        anchors.leftMargin: 16 * ScreenScale.widthFactor
        anchors.rightMargin: 16 * ScreenScale.widthFactor
        spacing: 8 * ScreenScale.widthFactor

        Text {
            objectName: "videoCacheBack"
            text: LayoutMirroring.enabled ? "\ue5c8" : "\ue5c4"
            font.family: "Material Icons"
            font.pixelSize: 24 * ScreenScale.fontFactor
            color: "white"
            MouseArea {
                anchors.fill: parent
                anchors.margins: -10
                onClicked: root.model.back()
            }
        }
        Text {
            objectName: "videoCacheTitle"
            text: root.model.title
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: root.model.titleSize * ScreenScale.fontFactor
            font.weight: Font.DemiBold
            // A long title shrinks to fit before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: root.model.titleSize * 0.7 * ScreenScale.fontFactor
            elide: Text.ElideRight
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
        }
        Glyph {
            objectName: "videoCacheHeaderButton"
            visible: root.model.headerButton !== ""
            glyph: root.model.headerIcon
            color: "white"
            ToolTip.text: root.model.headerTooltip
            ToolTip.visible: headerArea.pressed
            MouseArea {
                id: headerArea
                anchors.fill: parent
                anchors.margins: -10
                onClicked: root.model.pressHeaderButton()
            }
        }
    }

    Flickable {
        id: list
        objectName: "videoCacheList"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        // Room below the last row for the floating back button and the coach.
        contentHeight: column.implicitHeight + 150 * ScreenScale.heightFactor
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: list.width
            spacing: 0

            SectionTitle { text: root.model.statusTitle }
            Rectangle {
                objectName: "videoCacheStatusCard"
                Layout.fillWidth: true
                Layout.leftMargin: 16 * ScreenScale.widthFactor
                Layout.rightMargin: 16 * ScreenScale.widthFactor
                Layout.topMargin: 8 * ScreenScale.heightFactor
                implicitHeight: statusColumn.implicitHeight + 32 * ScreenScale.heightFactor
                radius: 12
                color: root.model.cardColor
                ColumnLayout {
                    id: statusColumn
                    x: 16 * ScreenScale.widthFactor
                    y: 16 * ScreenScale.heightFactor
                    width: parent.width - 32 * ScreenScale.widthFactor
                    spacing: 16 * ScreenScale.heightFactor
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            text: root.model.statusTitle
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: root.model.statusTitleSize * ScreenScale.fontFactor
                            font.weight: Font.DemiBold
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                        }
                        BusyIndicator {
                            objectName: "videoCacheSpinner"
                            visible: root.model.status === "caching"
                            running: visible
                            Layout.preferredWidth: 16 * ScreenScale.widthFactor
                            Layout.preferredHeight: 16 * ScreenScale.widthFactor
                        }
                        Glyph {
                            visible: root.model.status !== "caching"
                            glyph: root.model.statusIcon
                            color: root.model.statusColor
                        }
                        Text {
                            objectName: "videoCacheStatus"
                            Layout.leftMargin: (root.model.status === "caching" ? 8 : 4) * ScreenScale.widthFactor - parent.spacing
                            text: root.model.statusText
                            textFormat: Text.PlainText
                            color: root.model.statusColor
                            font.pixelSize: 14 * ScreenScale.fontFactor
                        }
                    }
                    Text {
                        objectName: "videoCacheDescription"
                        Layout.fillWidth: true
                        text: root.model.description
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        color: Qt.rgba(1, 1, 1, 0.7)
                        font.pixelSize: 14 * ScreenScale.fontFactor
                    }
                }
            }
            Rectangle {
                objectName: "videoCacheManagementCard"
                Layout.fillWidth: true
                Layout.leftMargin: 16 * ScreenScale.widthFactor
                Layout.rightMargin: 16 * ScreenScale.widthFactor
                Layout.topMargin: 16 * ScreenScale.heightFactor
                implicitHeight: management.implicitHeight + 32 * ScreenScale.heightFactor
                radius: 12
                color: root.model.cardColor
                RowLayout {
                    id: management
                    x: 16 * ScreenScale.widthFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 32 * ScreenScale.widthFactor
                    Text {
                        text: root.model.managementTitle
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                    }
                    Text {
                        text: root.model.managementValue
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        font.bold: true
                    }
                }
            }

            SectionTitle { text: root.model.settingsTitle }
            SettingsListRow {
                Layout.fillWidth: true
                Layout.topMargin: 8 * ScreenScale.heightFactor
                rowId: "wifi_only"
                title: root.model.wifiTitle
                subtitle: root.model.wifiDescription
                trailing: ""
                badge: ""
                icon: root.model.wifiIcon
                isSwitch: true
                checked: root.model.wifiOnly
                destructive: false
                chevron: false
                rowEnabled: true
                onFlipped: (rowId, value) => root.model.setWifiOnly(value)
            }
            SettingsListRow {
                Layout.fillWidth: true
                rowId: "downloads"
                title: root.model.downloadsTitle
                subtitle: root.model.downloadsDescription
                trailing: ""
                badge: ""
                icon: root.model.downloadsIcon
                isSwitch: false
                checked: false
                destructive: false
                chevron: false
                rowEnabled: true
                onTapped: root.model.toggleDownloads()
            }

            SectionTitle {
                visible: root.model.showsAuthentication
                text: root.model.authenticationTitle
            }
            Rectangle {
                objectName: "videoCacheAuthenticationCard"
                visible: root.model.showsAuthentication
                Layout.fillWidth: true
                Layout.margins: 16 * ScreenScale.widthFactor
                implicitHeight: authRow.implicitHeight + 32 * ScreenScale.heightFactor
                radius: 12
                color: root.model.authenticationColor
                RowLayout {
                    id: authRow
                    x: 16 * ScreenScale.widthFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 32 * ScreenScale.widthFactor
                    spacing: 12 * ScreenScale.widthFactor
                    Glyph {
                        glyph: root.model.lockIcon
                        color: root.model.authenticationTextColor
                    }
                    Text {
                        Layout.fillWidth: true
                        text: root.model.authenticationText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: root.model.authenticationTextColor
                        font.pixelSize: 14 * ScreenScale.fontFactor
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }

            SectionTitle { text: root.model.actionsTitle }
            SettingsListRow {
                Layout.fillWidth: true
                Layout.topMargin: 8 * ScreenScale.heightFactor
                rowId: "clear_corrupted_cache"
                title: root.model.clearCorruptedTitle
                subtitle: root.model.clearCorruptedDescription
                trailing: ""
                badge: ""
                icon: root.model.clearCorruptedIcon
                isSwitch: false
                checked: false
                destructive: false
                chevron: false
                rowEnabled: true
                onTapped: root.model.clearCorrupted()
            }
            SettingsListRow {
                Layout.fillWidth: true
                rowId: "clear_all_cache"
                title: root.model.clearAllTitle
                subtitle: root.model.clearAllDescription
                trailing: ""
                badge: ""
                icon: root.model.clearAllIcon
                isSwitch: false
                checked: false
                destructive: false
                chevron: false
                rowEnabled: true
                onTapped: root.model.clearAll()
            }
        }
    }

    SnackBar {
        text: root.model.snackText
        duration: root.model.snackDuration
        onDismissed: root.model.dismissSnack()
    }
}

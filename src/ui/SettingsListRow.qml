pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// One row of a grouped settings list: the leading icon, the title (with a
// badge and a line under it, such as an e-mail row's provider and address,
// or a switch row's description), and at the end the value in the accent
// colour, a chevron or the switch. A destructive row is red. A disabled row
// is dimmed and does nothing. `SettingsSectionHeader` titles its groups.
Item {
    id: row
    objectName: "settingsRow_" + row.rowId

    required property string rowId
    required property string title
    required property string subtitle
    required property string trailing
    required property string badge
    required property var icon
    required property bool isSwitch
    required property bool checked
    required property bool destructive
    required property bool chevron
    required property bool rowEnabled

    signal tapped(string rowId)
    signal flipped(string rowId, bool value)

    readonly property color accent: "#0A84FF"
    readonly property color textColor: row.destructive ? "#FF453A" : "white"

    implicitHeight: Math.max(50 * ScreenScale.heightFactor, content.implicitHeight + 24 * ScreenScale.heightFactor)
    height: implicitHeight
    opacity: row.rowEnabled ? 1 : 0.45

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 16 * ScreenScale.widthFactor
        anchors.rightMargin: 16 * ScreenScale.widthFactor
        color: area.pressed ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(1, 1, 1, 0.06)
    }

    MouseArea {
        id: area
        objectName: "settingsRowArea_" + row.rowId
        anchors.fill: parent
        enabled: row.rowEnabled && !row.isSwitch
        onClicked: row.tapped(row.rowId)
    }

    RowLayout {
        id: content
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 32 * ScreenScale.widthFactor
        anchors.rightMargin: 32 * ScreenScale.widthFactor
        spacing: 12 * ScreenScale.widthFactor

        Text {
            objectName: "settingsRowIcon_" + row.rowId
            Layout.preferredWidth: 22 * ScreenScale.widthFactor
            Layout.alignment: Qt.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            text: row.icon.glyph
            font.family: row.icon.family
            font.weight: row.icon.weight
            font.pixelSize: row.icon.size * ScreenScale.fontFactor
            color: row.textColor
            textFormat: Text.PlainText
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2 * ScreenScale.heightFactor
            RowLayout {
                Layout.fillWidth: true
                spacing: 6 * ScreenScale.widthFactor
                Text {
                    objectName: "settingsRowTitle_" + row.rowId
                    Layout.fillWidth: row.badge === ""
                    text: row.title
                    textFormat: Text.PlainText
                    color: row.textColor
                    font.pixelSize: 15 * ScreenScale.fontFactor
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
                Text {
                    objectName: "settingsRowBadge_" + row.rowId
                    visible: row.badge !== ""
                    Layout.fillWidth: true
                    text: "✓ " + row.badge
                    textFormat: Text.PlainText
                    color: row.accent
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    horizontalAlignment: Text.AlignLeft
                }
            }
            Text {
                objectName: "settingsRowSubtitle_" + row.rowId
                visible: row.subtitle !== ""
                Layout.fillWidth: true
                text: row.subtitle
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.55)
                font.pixelSize: 12 * ScreenScale.fontFactor
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
        }

        Text {
            objectName: "settingsRowTrailing_" + row.rowId
            visible: row.trailing !== ""
            Layout.maximumWidth: 150 * ScreenScale.widthFactor
            text: row.trailing
            textFormat: Text.PlainText
            color: row.accent
            font.pixelSize: 15 * ScreenScale.fontFactor
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignRight
        }
        Text {
            visible: row.chevron
            text: LayoutMirroring.enabled ? "‹" : "›"
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.5)
            font.pixelSize: 20 * ScreenScale.fontFactor
        }
        Switch {
            objectName: "settingsRowSwitch_" + row.rowId
            visible: row.isSwitch
            checked: row.checked
            enabled: row.rowEnabled
            // The model keeps the position: the binding follows its answer.
            onToggled: {
                row.flipped(row.rowId, checked)
                checked = Qt.binding(() => row.checked)
            }
        }
    }
}

import QtQuick
import Korvella

// The rounded panel every coach card sits on, in one of the four styles:
// "glass" (white at 6 %, no side margin, padding 16), "navy" (#2D2D68 at
// 50 %), "dark" (#1E1E2E with a border in the accent colour) and "tinted"
// (the accent colour at 10 %); the last three keep 12 points of side margin
// and 14 of padding. Content goes into the panel's column.
Item {
    id: root

    property string panelStyle: "navy"
    property color accent: "#007AFF"
    // The accent's share in a dark panel's border.
    property real borderShare: 0.25
    // The navy fill's share (the daily briefing uses 0.4).
    property real navyShare: 0.5
    default property alias content: column.data
    readonly property real padding: (panelStyle === "glass" ? 16 : 14)
    readonly property real sideMargin: panelStyle === "glass" ? 0 : 12 * ScreenScale.widthFactor

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: column.implicitHeight + 2 * root.padding * ScreenScale.heightFactor

    Rectangle {
        id: panel
        objectName: "cardPanel"
        x: root.sideMargin
        width: root.width - 2 * root.sideMargin
        height: root.height
        radius: 16 * ScreenScale.radiusFactor
        border.width: 1
        color: root.panelStyle === "glass" ? Qt.rgba(1, 1, 1, 0.06)
             : root.panelStyle === "dark" ? "#1E1E2E"
             : root.panelStyle === "tinted" ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.10)
             : Qt.rgba(0x2D / 255, 0x2D / 255, 0x68 / 255, root.navyShare)
        border.color: root.panelStyle === "dark" ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, root.borderShare)
                    : root.panelStyle === "tinted" ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.30)
                    : Qt.rgba(1, 1, 1, 0.08)

        Column {
            id: column
            x: root.padding * ScreenScale.widthFactor
            y: root.padding * ScreenScale.heightFactor
            width: panel.width - 2 * root.padding * ScreenScale.widthFactor
        }
    }
}

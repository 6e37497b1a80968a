pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// Where the workout's XP came from: a frosted panel with a header and one
// row per source, the rows sliding in one after another (their values from
// `list`). Without rows it shows nothing and takes no space.
Item {
    id: root
    objectName: "xpBreakdownList"
    required property XpBreakdownListModel list
    property Item backdrop: null

    readonly property real inset: 20 * ScreenScale.widthFactor
    readonly property real padding: 16 * ScreenScale.widthFactor
    readonly property real cornerRadius: 20 * ScreenScale.radiusFactor
    readonly property real direction: root.LayoutMirroring.enabled ? -1 : 1

    visible: root.list.rowCount > 0
    implicitHeight: root.list.rowCount > 0 ? content.implicitHeight + 2 * root.padding : 0

    Component.onCompleted: root.list.shown()
    Component.onDestruction: root.list.close()

    Item {
        id: panel
        x: root.inset
        width: root.width - 2 * root.inset
        height: root.height

        BackdropFrost {
            anchors.fill: parent
            backdrop: root.backdrop
            sigma: root.list.blurSigma
            radius: root.cornerRadius
        }
        Rectangle {
            anchors.fill: parent
            radius: root.cornerRadius
            color: root.list.panelColor
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.1)
        }

        Column {
            id: content
            x: root.padding
            y: root.padding
            width: panel.width - 2 * root.padding
            spacing: 10 * ScreenScale.heightFactor

            RowLayout {
                width: parent.width
                spacing: 8 * ScreenScale.widthFactor
                Image {
                    Layout.preferredWidth: 20 * ScreenScale.widthFactor
                    Layout.preferredHeight: 20 * ScreenScale.widthFactor
                    source: root.list.boltPicture
                    sourceSize.width: 80
                    sourceSize.height: 80
                }
                Text {
                    objectName: "xpBreakdownTitle"
                    Layout.fillWidth: true
                    text: root.list.title
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.weight: Font.Bold
                    font.letterSpacing: 1.5
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    elide: Text.ElideRight
                }
                Rectangle {
                    objectName: "xpBreakdownTotalPill"
                    implicitWidth: total.implicitWidth + 16 * ScreenScale.widthFactor
                    implicitHeight: total.implicitHeight + 8 * ScreenScale.heightFactor
                    radius: height / 2
                    color: Qt.rgba(1, 0.757, 0.027, 0.2)
                    Text {
                        id: total
                        objectName: "xpBreakdownTotal"
                        anchors.centerIn: parent
                        text: root.list.totalText
                        textFormat: Text.PlainText
                        color: "#FFC107"
                        font.weight: Font.Black
                        font.pixelSize: 12 * ScreenScale.fontFactor
                    }
                }
            }

            Repeater {
                model: root.list.rows
                delegate: Item {
                    id: row
                    objectName: "xpBreakdownRow" + row.index
                    required property int index
                    required property var modelData
                    readonly property real v: root.list.rowValueAt(row.index, root.list.progress)
                    readonly property color tint: row.modelData.color
                    width: content.width
                    height: box.height
                    opacity: root.list.rowOpacity(row.v)

                    Rectangle {
                        id: box
                        x: root.direction * root.list.rowShift(row.v)
                        width: parent.width
                        height: rowContent.implicitHeight + 16 * ScreenScale.heightFactor
                        radius: 12 * ScreenScale.radiusFactor
                        color: row.modelData.highlighted ? Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.15)
                                                         : Qt.rgba(1, 1, 1, 0.05)
                        border.width: row.modelData.highlighted ? 1 : 0
                        border.color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.3)
                        RowLayout {
                            id: rowContent
                            anchors.fill: parent
                            anchors.leftMargin: 10 * ScreenScale.widthFactor
                            anchors.rightMargin: 12 * ScreenScale.widthFactor
                            spacing: 10 * ScreenScale.widthFactor
                            Rectangle {
                                Layout.preferredWidth: 32 * ScreenScale.widthFactor
                                Layout.preferredHeight: 32 * ScreenScale.widthFactor
                                radius: 8 * ScreenScale.radiusFactor
                                color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.2)
                                Text {
                                    anchors.centerIn: parent
                                    text: row.modelData.icon.glyph
                                    font.family: row.modelData.icon.family
                                    font.weight: row.modelData.icon.weight
                                    font.pixelSize: row.modelData.icon.size * ScreenScale.fontFactor
                                    color: row.tint
                                    textFormat: Text.PlainText
                                }
                            }
                            Text {
                                objectName: "xpBreakdownLabel"
                                Layout.fillWidth: true
                                text: row.modelData.label
                                textFormat: Text.PlainText
                                color: "white"
                                font.weight: Font.DemiBold
                                font.pixelSize: 14 * ScreenScale.fontFactor
                                elide: Text.ElideRight
                            }
                            Text {
                                objectName: "xpBreakdownXp"
                                text: row.modelData.xpText
                                textFormat: Text.PlainText
                                color: row.modelData.highlighted ? row.tint : "white"
                                font.weight: Font.Black
                                font.pixelSize: 16 * ScreenScale.fontFactor
                            }
                            Text {
                                text: row.modelData.xpUnit
                                textFormat: Text.PlainText
                                color: row.modelData.highlighted ? Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.8)
                                                                 : Qt.rgba(1, 1, 1, 0.6)
                                font.weight: Font.Bold
                                font.pixelSize: 10 * ScreenScale.fontFactor
                            }
                        }
                    }
                }
            }
        }
    }
}

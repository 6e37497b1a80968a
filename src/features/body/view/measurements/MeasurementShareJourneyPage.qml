pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The measurements summary card and its share: the header with today's
// date, a row per type with its latest value and change, the footer; the
// share icon (a spinner while a share runs) and the Share button. Everything
// shown is the model's; the share step is its controller's.
Rectangle {
    id: root
    objectName: "measurementSharePage"
    required property MeasurementShareJourneyModel model
    readonly property BodyShareController controller: root.model.controller
    color: root.model.backgroundColor

    Component.onDestruction: if (root.controller) root.controller.pageHidden()

    function share() { root.controller.share(card, root) }

    Text {
        id: title
        objectName: "measurementShareTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56 * ScreenScale.heightFactor
        text: root.model.title
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 17 * ScreenScale.fontFactor
        font.weight: Font.DemiBold
    }
    Item {
        objectName: "measurementShareIcon"
        anchors.right: parent.right
        anchors.rightMargin: 16 * ScreenScale.widthFactor
        anchors.verticalCenter: title.verticalCenter
        width: 32 * ScreenScale.widthFactor
        height: width
        BusyIndicator {
            anchors.fill: parent
            visible: root.controller.busy
            running: visible
            palette.dark: "white"
        }
        Text {
            anchors.centerIn: parent
            visible: !root.controller.busy
            text: root.model.shareIcon.glyph
            font.family: root.model.shareIcon.family
            font.pixelSize: root.model.shareIcon.size * ScreenScale.fontFactor
            color: "white"
        }
        TapHandler { enabled: !root.controller.busy; onTapped: root.share() }
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: title.y + title.height + 20 * ScreenScale.heightFactor
        contentHeight: column.implicitHeight + 40 * ScreenScale.heightFactor
        clip: true
        Column {
            id: column
            x: 16 * ScreenScale.widthFactor
            width: parent.width - 32 * ScreenScale.widthFactor
            spacing: 20 * ScreenScale.heightFactor

            DiagonalGradientCard {
                id: card
                objectName: "measurementShareCard"
                width: parent.width
                height: cardColumn.implicitHeight + 40 * ScreenScale.heightFactor
                startColor: root.model.gradientStart
                endColor: root.model.gradientEnd
                ColumnLayout {
                    id: cardColumn
                    x: 20 * ScreenScale.widthFactor
                    y: 20 * ScreenScale.heightFactor
                    width: parent.width - 40 * ScreenScale.widthFactor
                    spacing: 14 * ScreenScale.heightFactor
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8 * ScreenScale.widthFactor
                        Text {
                            text: root.model.headerIcon.glyph
                            font.family: root.model.headerIcon.family
                            font.weight: root.model.headerIcon.weight
                            font.pixelSize: root.model.headerIcon.size * ScreenScale.fontFactor
                            color: root.model.accentColor
                        }
                        Text {
                            Layout.fillWidth: true
                            text: root.model.headerTitle
                            textFormat: Text.PlainText
                            color: root.model.accentColor
                            font.bold: true
                            font.pixelSize: 17 * ScreenScale.fontFactor
                        }
                        Text {
                            text: root.model.dateText
                            textFormat: Text.PlainText
                            color: Qt.rgba(1, 1, 1, 0.4)
                            font.pixelSize: 12 * ScreenScale.fontFactor
                        }
                    }
                    Repeater {
                        model: root.model.rows
                        delegate: RowLayout {
                            id: row
                            required property var modelData
                            objectName: "measurementShareRow_" + row.modelData.key
                            Layout.fillWidth: true
                            spacing: 10 * ScreenScale.widthFactor
                            Rectangle {
                                width: 4 * ScreenScale.widthFactor
                                height: 24 * ScreenScale.heightFactor
                                radius: 2
                                color: row.modelData.barColor
                            }
                            Text {
                                Layout.fillWidth: true
                                text: row.modelData.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Qt.rgba(1, 1, 1, 0.7)
                                font.pixelSize: 15 * ScreenScale.fontFactor
                            }
                            Text {
                                text: row.modelData.value
                                textFormat: Text.PlainText
                                color: "white"
                                font.weight: Font.DemiBold
                                font.pixelSize: 15 * ScreenScale.fontFactor
                            }
                            Text {
                                objectName: "measurementShareChange"
                                visible: row.modelData.showChange
                                text: row.modelData.changeText
                                textFormat: Text.PlainText
                                color: row.modelData.changeColor
                                font.pixelSize: 13 * ScreenScale.fontFactor
                            }
                        }
                    }
                    Text {
                        Layout.alignment: Qt.AlignRight
                        text: root.model.footerText
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.25)
                        font.italic: true
                        font.pixelSize: 11 * ScreenScale.fontFactor
                    }
                }
            }

            Rectangle {
                objectName: "measurementShareButton"
                width: parent.width
                height: 50 * ScreenScale.heightFactor
                radius: 14 * ScreenScale.radiusFactor
                color: root.model.accentColor
                opacity: root.controller.busy ? 0.6 : 1
                Text {
                    anchors.centerIn: parent
                    text: root.model.shareText
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: 16 * ScreenScale.fontFactor
                }
                TapHandler { enabled: !root.controller.busy; onTapped: root.share() }
            }
        }
    }
}

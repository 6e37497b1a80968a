pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The weight journey card and its share: the change since the first entry,
// "since" and its day, the start, current, days and entries figures, the
// weekly rate box and the app's name; the share icon (a spinner while a
// share runs). Everything shown is the model's; the share step is its
// controller's.
Rectangle {
    id: root
    objectName: "weightJourneySharePage"
    required property WeightJourneyShareModel model
    readonly property BodyShareController controller: root.model.controller
    color: root.model.backgroundColor

    Component.onDestruction: if (root.controller) root.controller.pageHidden()

    Text {
        id: title
        objectName: "journeyShareTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56 * ScreenScale.heightFactor
        text: root.model.title
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 17 * ScreenScale.fontFactor
        font.weight: Font.DemiBold
    }
    Item {
        objectName: "journeyShareButton"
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
        TapHandler { enabled: !root.controller.busy; onTapped: root.controller.share(card, root) }
    }

    DiagonalGradientCard {
        id: card
        objectName: "journeyShareCard"
        anchors.centerIn: parent
        width: parent.width - 48 * ScreenScale.widthFactor
        height: cardColumn.implicitHeight + 56 * ScreenScale.heightFactor
        startColor: root.model.gradientStart
        endColor: root.model.backgroundColor
        borderColor: Qt.rgba(1, 1, 1, 0.08)
        borderWidth: 1
        ColumnLayout {
            id: cardColumn
            x: 24 * ScreenScale.widthFactor
            y: 28 * ScreenScale.heightFactor
            width: parent.width - 48 * ScreenScale.widthFactor
            spacing: 12 * ScreenScale.heightFactor
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: root.model.label
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.6)
                font.weight: Font.DemiBold
                font.pixelSize: 14 * ScreenScale.fontFactor
            }
            Text {
                objectName: "journeyShareChange"
                Layout.alignment: Qt.AlignHCenter
                text: root.model.changeText
                textFormat: Text.PlainText
                color: root.model.changeColor
                font.bold: true
                font.pixelSize: 40 * ScreenScale.fontFactor
            }
            Text {
                objectName: "journeyShareSince"
                Layout.alignment: Qt.AlignHCenter
                visible: root.model.sinceText.length > 0
                text: root.model.sinceText
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.4)
                font.pixelSize: 13 * ScreenScale.fontFactor
            }
            GridLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8 * ScreenScale.heightFactor
                columns: 2
                rowSpacing: 14 * ScreenScale.heightFactor
                columnSpacing: 0
                Repeater {
                    model: root.model.stats
                    delegate: JourneyShareStat {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: modelData.label
                        value: modelData.value
                    }
                }
            }
            Rectangle {
                objectName: "journeyShareRate"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 4 * ScreenScale.heightFactor
                visible: root.model.showRate
                width: rateText.implicitWidth + 28 * ScreenScale.widthFactor
                height: rateText.implicitHeight + 14 * ScreenScale.heightFactor
                radius: 10 * ScreenScale.radiusFactor
                color: root.model.rateFill
                Text {
                    id: rateText
                    anchors.centerIn: parent
                    text: root.model.rateText
                    textFormat: Text.PlainText
                    color: "white"
                    font.weight: Font.DemiBold
                    font.pixelSize: 14 * ScreenScale.fontFactor
                }
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 6 * ScreenScale.heightFactor
                text: root.model.appName
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.3)
                font.pixelSize: 11 * ScreenScale.fontFactor
                font.letterSpacing: 1
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The milestone card and its share: the trophy, the milestone count, the
// goal or percentage line, the segments, the start, current and goal
// weights and the app's name; the share icon (a spinner while a share runs).
// Everything shown is the model's; the share step is its controller's.
Rectangle {
    id: root
    objectName: "weightMilestoneSharePage"
    required property WeightMilestoneShareModel model
    readonly property BodyShareController controller: root.model.controller
    color: root.model.backgroundColor

    Component.onDestruction: if (root.controller) root.controller.pageHidden()

    Text {
        id: title
        objectName: "milestoneShareTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56 * ScreenScale.heightFactor
        text: root.model.title
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 17 * ScreenScale.fontFactor
        font.weight: Font.DemiBold
    }
    Item {
        objectName: "milestoneShareButton"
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
        objectName: "milestoneShareCard"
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
            spacing: 14 * ScreenScale.heightFactor
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 72 * ScreenScale.widthFactor
                height: width
                radius: width / 2
                color: root.model.accentFill
                Text {
                    anchors.centerIn: parent
                    text: root.model.trophyIcon.glyph
                    font.family: root.model.trophyIcon.family
                    font.weight: root.model.trophyIcon.weight
                    font.pixelSize: root.model.trophyIcon.size * ScreenScale.fontFactor
                    color: root.model.accentColor
                }
            }
            Text {
                objectName: "milestoneShareProgress"
                Layout.alignment: Qt.AlignHCenter
                text: root.model.progressText
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 22 * ScreenScale.fontFactor
            }
            Text {
                objectName: "milestoneShareStatus"
                Layout.alignment: Qt.AlignHCenter
                visible: root.model.showStatus
                text: root.model.statusText
                textFormat: Text.PlainText
                color: root.model.accentColor
                font.weight: Font.DemiBold
                font.pixelSize: 15 * ScreenScale.fontFactor
            }
            Row {
                objectName: "milestoneShareSegments"
                Layout.fillWidth: true
                visible: root.model.segments.length > 0
                spacing: 4 * ScreenScale.widthFactor
                Repeater {
                    model: root.model.segments
                    delegate: Rectangle {
                        required property var modelData
                        width: (cardColumn.width - (root.model.segments.length - 1) * 4 * ScreenScale.widthFactor) / root.model.segments.length
                        height: 8 * ScreenScale.heightFactor
                        radius: height / 2
                        color: modelData
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6 * ScreenScale.heightFactor
                spacing: 0
                Repeater {
                    model: root.model.stats
                    delegate: RowLayout {
                        id: stat
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: 0
                        Rectangle {
                            visible: stat.index > 0
                            width: 1
                            height: 30 * ScreenScale.heightFactor
                            color: Qt.rgba(1, 1, 1, 0.1)
                        }
                        MilestoneShareStat {
                            Layout.fillWidth: true
                            label: stat.modelData.label
                            value: stat.modelData.value
                        }
                    }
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

import QtQuick
import Korvella

// The weekly rate-of-change card: its heading, the bar chart (120 units)
// and the loss and gain legend. With no weekly change it takes no space.
BodyGlassCard {
    id: root
    objectName: "rateOfChangeChart"
    required property RateOfChangeModel model
    visible: root.model.hasChanges
    borderRadius: 20
    implicitHeight: root.model.hasChanges ? column.implicitHeight + topPadding + bottomPadding : 0

    Column {
        id: column
        width: root.width - root.leftPadding - root.rightPadding
        spacing: 0
        Row {
            anchors.left: parent.left
            spacing: 6 * ScreenScale.widthFactor
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.titleIcon.glyph
                font.family: root.model.titleIcon.family
                font.pixelSize: root.model.titleIcon.size * ScreenScale.fontFactor
                color: Qt.rgba(1, 1, 1, 0.5)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.title
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: 11 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
                font.letterSpacing: 0.5
            }
        }
        Item { width: 1; height: 14 * ScreenScale.heightFactor }
        BarChart {
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            width: parent.width
            height: 120 * ScreenScale.heightFactor
            model: root.model.chart
        }
        Item { width: 1; height: 8 * ScreenScale.heightFactor }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16 * ScreenScale.widthFactor
            RocLegendDot { dotColor: Qt.rgba(0.290, 0.851, 0.627, 0.7); label: root.model.lossText }
            RocLegendDot { dotColor: Qt.rgba(0.906, 0.298, 0.235, 0.7); label: root.model.gainText }
        }
    }
}

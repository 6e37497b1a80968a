pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Korvella

// Where the user stands among the weight milestones: the title with the
// estimated date and the share icon, one segment per milestone, and the
// ring, the status and the count. Nothing (zero size) without milestones.
BodyGlassCard {
    id: root
    objectName: "milestoneCard"
    required property MilestoneCardModel model
    visible: root.model.visible
    borderRadius: 20
    implicitHeight: root.model.visible ? column.implicitHeight + topPadding + bottomPadding : 0

    Column {
        id: column
        width: root.width - root.leftPadding - root.rightPadding
        spacing: 12 * ScreenScale.heightFactor

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, share.implicitHeight)
            Text {
                id: flag
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.flagIcon.glyph
                font.family: root.model.flagIcon.family
                font.pixelSize: root.model.flagIcon.size * ScreenScale.fontFactor
                color: "#4AD9A0"
            }
            Text {
                id: title
                objectName: "milestoneTitle"
                anchors.left: flag.right
                anchors.leftMargin: 8 * ScreenScale.widthFactor
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.title
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 14 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "milestoneEstimate"
                visible: root.model.showEstimate
                anchors.right: share.visible ? share.left : parent.right
                anchors.rightMargin: share.visible ? 8 * ScreenScale.widthFactor : 0
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.estimateText
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.4)
                font.pixelSize: 12 * ScreenScale.fontFactor
            }
            Text {
                id: share
                objectName: "milestoneShare"
                visible: root.model.showShare
                enabled: root.model.shareEnabled
                opacity: enabled ? 1 : 0.4
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.shareIcon.glyph
                font.family: root.model.shareIcon.family
                font.pixelSize: root.model.shareIcon.size * ScreenScale.fontFactor
                color: Qt.rgba(1, 1, 1, 0.4)
                TapHandler {
                    enabled: share.enabled
                    onTapped: root.model.share()
                }
            }
        }

        Row {
            id: segments
            width: parent.width
            spacing: 4 * ScreenScale.widthFactor
            Repeater {
                model: root.model.segments
                delegate: Rectangle {
                    required property color modelData
                    required property int index
                    objectName: "milestoneSegment" + index
                    width: (segments.width - (root.model.segments.length - 1) * segments.spacing)
                           / Math.max(1, root.model.segments.length)
                    height: 6 * ScreenScale.heightFactor
                    radius: height / 2
                    color: modelData
                }
            }
        }

        Item {
            width: parent.width
            height: ring.height
            Item {
                id: ring
                objectName: "milestoneRing"
                anchors.left: parent.left
                width: 44 * ScreenScale.widthFactor
                height: width
                Shape {
                    anchors.fill: parent
                    layer.enabled: true
                    layer.samples: 4
                    ShapePath {
                        strokeColor: Qt.rgba(1, 1, 1, 0.1)
                        strokeWidth: 4
                        fillColor: "transparent"
                        PathAngleArc {
                            centerX: ring.width / 2; centerY: ring.height / 2
                            radiusX: ring.width / 2 - 2; radiusY: ring.height / 2 - 2
                            startAngle: -90; sweepAngle: 360
                        }
                    }
                    ShapePath {
                        strokeColor: "#007AFF"
                        strokeWidth: 4
                        capStyle: ShapePath.RoundCap
                        fillColor: "transparent"
                        PathAngleArc {
                            centerX: ring.width / 2; centerY: ring.height / 2
                            radiusX: ring.width / 2 - 2; radiusY: ring.height / 2 - 2
                            startAngle: -90; sweepAngle: 360 * root.model.progress
                        }
                    }
                }
                Text {
                    objectName: "milestonePercent"
                    anchors.centerIn: parent
                    text: root.model.percentText
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 11 * ScreenScale.fontFactor
                    font.bold: true
                }
            }
            Text {
                objectName: "milestoneStatus"
                anchors.left: ring.right
                anchors.leftMargin: 12 * ScreenScale.widthFactor
                anchors.right: count.left
                anchors.rightMargin: 8 * ScreenScale.widthFactor
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.statusText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: root.model.statusColor
                font.pixelSize: 13 * ScreenScale.fontFactor
            }
            Text {
                id: count
                objectName: "milestoneCount"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.countText
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.4)
                font.pixelSize: 12 * ScreenScale.fontFactor
            }
        }
    }
}

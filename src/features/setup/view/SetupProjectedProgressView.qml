pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvella

// The setup questionnaire's projected-progress step: the question number
// and title, the chart from today's weight to the target with "Today" and
// the projected date under its end points, the card with the weekly change,
// the speed name and the five-position slider, the description and Next.
Item {
    id: root
    objectName: "setupProjectedProgressView"

    required property SetupProjectedProgressModel model
    readonly property color accent: "#2D7DFF"

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: 690 * ScreenScale.heightFactor
    LayoutMirroring.enabled: root.model.rightToLeft
    LayoutMirroring.childrenInherit: true

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        topPadding: 10
        spacing: 0

        Text {
            objectName: "questionNumber"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.model.questionNumberText
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.6)
            font.pixelSize: 14 * ScreenScale.fontFactor
        }
        Item { width: 1; height: 10 }
        Text {
            objectName: "title"
            x: 20
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model.title
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 24 * ScreenScale.fontFactor
            font.weight: Font.Bold
        }
        Item { width: 1; height: 25 }

        LineChart {
            id: chart
            objectName: "projectedChart"
            x: 20
            width: parent.width - 40
            height: 150
            model: root.model.chart
            marginLeft: 60
            marginRight: 60
            marginTop: 30
            marginBottom: 0
            smoothness: 0.35
            gridStepX: 1
            gridStepY: root.model.gridStepY
            lineColor: root.accent
            areaColor: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.3)
            gridColor: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.3)
            bubbleColor: root.accent
        }
        Item {
            id: labels
            objectName: "chartLabels"
            x: 20
            width: parent.width - 40
            height: 40
            readonly property var markers: root.model.chart.markers
            function markerX(i) {
                for (let k = 0; k < markers.length; ++k)
                    if (markers[k].index === i) return markers[k].x
                return 0
            }
            Text {
                objectName: "todayLabel"
                x: labels.markerX(root.model.todayIndex) - width / 2
                y: 15
                text: root.model.todayLabel
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 13 * ScreenScale.fontFactor
                font.weight: Font.Bold
            }
            Text {
                objectName: "dateLabel"
                x: labels.markerX(root.model.dateIndex) - width / 2
                y: 15
                text: root.model.dateLabel
                textFormat: Text.PlainText
                color: root.accent
                font.pixelSize: 13 * ScreenScale.fontFactor
                font.weight: Font.Bold
            }
        }

        Rectangle {
            objectName: "paceCard"
            x: 20
            width: parent.width - 40
            height: card.implicitHeight + 30
            radius: 18
            color: Qt.rgba(1, 1, 1, 0.08)
            border.color: Qt.rgba(1, 1, 1, 0.1)
            Item {
                id: card
                x: 20
                y: 15
                width: parent.width - 40
                implicitHeight: weekly.implicitHeight + 6 + speed.implicitHeight + 20 + slider.implicitHeight
                Text {
                    id: weekly
                    objectName: "weeklyText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.model.weeklyText
                    textFormat: Text.PlainText
                    color: root.accent
                    font.pixelSize: 22 * ScreenScale.fontFactor
                    font.weight: Font.Bold
                }
                Text {
                    id: speed
                    objectName: "speedName"
                    anchors.top: weekly.bottom
                    anchors.topMargin: 6
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.model.speedName
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 15 * ScreenScale.fontFactor
                }
                Slider {
                    id: slider
                    objectName: "paceSlider"
                    anchors.top: speed.bottom
                    anchors.topMargin: 20
                    width: parent.width
                    implicitHeight: 40
                    from: 0
                    to: 1
                    stepSize: 0.25
                    snapMode: Slider.SnapAlways
                    value: root.model.level
                    onMoved: root.model.setLevel(slider.value)
                    background: Rectangle {
                        x: slider.leftPadding
                        y: slider.topPadding + slider.availableHeight / 2 - height / 2
                        width: slider.availableWidth
                        height: 8
                        radius: 4
                        color: Qt.rgba(1, 1, 1, 0.2)
                        Rectangle {
                            x: slider.mirrored ? slider.visualPosition * parent.width : 0
                            width: (slider.mirrored ? 1 - slider.visualPosition : slider.visualPosition) * parent.width
                            height: parent.height
                            radius: 4
                            color: root.accent
                        }
                    }
                    handle: Rectangle {
                        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                        y: slider.topPadding + slider.availableHeight / 2 - height / 2
                        width: 32
                        height: 32
                        radius: 16
                        color: root.accent
                    }
                }
            }
        }
        Item { width: 1; height: 10 }
        Text {
            objectName: "speedDescription"
            x: 20
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model.speedDescription
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 13 * ScreenScale.fontFactor
        }
    }

    Button {
        id: next
        objectName: "nextButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 14
        topPadding: 20
        bottomPadding: 20
        onClicked: root.model.next()
        contentItem: Text {
            text: root.model.nextLabel
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: "white"
            font.pixelSize: 18 * ScreenScale.fontFactor
            font.weight: 800
        }
        background: Rectangle { radius: 18; color: root.accent }
    }
}

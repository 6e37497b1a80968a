pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The diet compliance card: the score pill and bar, the three counts, the
// net-carbs bar against the diet's limit and the violations.
CardPanel {
    id: root
    objectName: "dietComplianceCard"
    required property DietComplianceCardPresenter presenter
    panelStyle: "dark"
    accent: root.presenter.scoreColor
    borderShare: 0.3

    CardHeaderRow {
        width: parent.width
        icon: root.presenter.headerIcon
        accent: root.presenter.scoreColor
        title: root.presenter.title
        CardPill {
            objectName: "complianceScorePill"
            text: root.presenter.scoreText
            tint: root.presenter.scoreColor
            borderShare: 0.4
            textSize: 14
            weight: Font.Bold
            cornerRadius: 12
            horizontalPadding: 10
            verticalPadding: 4
        }
    }
    Text {
        objectName: "complianceDietType"
        visible: root.presenter.showDietType
        topPadding: 4 * ScreenScale.heightFactor
        text: root.presenter.dietType
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.38)
        font.pixelSize: 11 * ScreenScale.fontFactor
    }
    Item { width: 1; height: 12 * ScreenScale.heightFactor }
    CardBar {
        objectName: "complianceBar"
        width: parent.width
        fraction: root.presenter.scoreFraction
        tint: root.presenter.scoreColor
    }
    Item { width: 1; height: 14 * ScreenScale.heightFactor }
    Row {
        spacing: 12 * ScreenScale.widthFactor
        Repeater {
            model: root.presenter.stats
            Row {
                id: stat
                required property var modelData
                required property int index
                spacing: 6 * ScreenScale.widthFactor
                Rectangle {
                    width: 8 * ScreenScale.widthFactor
                    height: width
                    radius: width / 2
                    color: stat.modelData.color
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: "complianceStat" + stat.index
                    text: stat.modelData.text
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 11 * ScreenScale.fontFactor
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
    Column {
        objectName: "netCarbsSection"
        visible: root.presenter.showNetCarbs
        width: parent.width
        topPadding: 14 * ScreenScale.heightFactor
        spacing: 4 * ScreenScale.heightFactor
        Item {
            width: parent.width
            height: Math.max(carbsLabel.implicitHeight, carbsValue.implicitHeight)
            Text {
                id: carbsLabel
                anchors.left: parent.left
                text: root.presenter.netCarbsLabel
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: 11 * ScreenScale.fontFactor
            }
            Text {
                id: carbsValue
                objectName: "netCarbsValue"
                anchors.right: parent.right
                text: root.presenter.netCarbsText
                textFormat: Text.PlainText
                color: root.presenter.netCarbsColor
                font.pixelSize: 11 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
            }
        }
        CardBar {
            objectName: "netCarbsBar"
            width: parent.width
            fraction: root.presenter.netCarbsFraction
            tint: root.presenter.netCarbsColor
        }
    }
    Column {
        objectName: "violationsSection"
        visible: root.presenter.showViolations
        width: parent.width
        topPadding: 14 * ScreenScale.heightFactor
        Text {
            text: root.presenter.violationsTitle
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 12 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
            bottomPadding: 6 * ScreenScale.heightFactor
        }
        Repeater {
            model: root.presenter.violations
            Item {
                id: violation
                required property string modelData
                required property int index
                width: parent.width
                height: line.implicitHeight + 4 * ScreenScale.heightFactor
                Rectangle {
                    y: 4 * ScreenScale.heightFactor
                    width: 6 * ScreenScale.widthFactor
                    height: width
                    radius: width / 2
                    color: "#EF5350"
                }
                Text {
                    id: line
                    objectName: "violation" + violation.index
                    x: 14 * ScreenScale.widthFactor
                    width: parent.width - x
                    text: violation.modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.pixelSize: 11 * ScreenScale.fontFactor
                }
            }
        }
    }
}

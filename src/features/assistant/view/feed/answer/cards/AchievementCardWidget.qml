pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The achievement card: the rank with the XP summary, the progress to the
// next rank, and the streak, workout and badge counts.
CardPanel {
    id: root
    objectName: "achievementCard"
    required property AchievementCardPresenter presenter
    panelStyle: "navy"

    Row {
        spacing: 12 * ScreenScale.widthFactor
        Rectangle {
            width: 44 * ScreenScale.radiusFactor
            height: width
            radius: 12 * ScreenScale.radiusFactor
            color: Qt.rgba(0, 0x7A / 255, 1, 0.15)
            anchors.verticalCenter: parent.verticalCenter
            CardIcon {
                anchors.centerIn: parent
                icon: root.presenter.medalIcon
                color: "#007AFF"
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2 * ScreenScale.heightFactor
            Text {
                objectName: "achievementRank"
                text: root.presenter.rankText
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 16 * ScreenScale.fontFactor
                font.weight: Font.Bold
                font.letterSpacing: 2 * ScreenScale.fontFactor
            }
            Text {
                objectName: "achievementXpSummary"
                text: root.presenter.xpSummary
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.54)
                font.pixelSize: 11 * ScreenScale.fontFactor
            }
        }
    }
    Item { width: 1; height: 12 * ScreenScale.heightFactor }
    CardBar {
        objectName: "achievementProgress"
        width: parent.width
        fraction: root.presenter.progress
        tint: "#007AFF"
        cornerRadius: 3
    }
    Text {
        objectName: "achievementXpToNext"
        topPadding: 4 * ScreenScale.heightFactor
        text: root.presenter.xpToNextRank
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.54)
        font.pixelSize: 10 * ScreenScale.fontFactor
    }
    Item { width: 1; height: 12 * ScreenScale.heightFactor }
    Row {
        width: parent.width
        Repeater {
            model: root.presenter.miniStats
            Column {
                id: stat
                required property var modelData
                required property int index
                width: parent.width / 3
                spacing: 2 * ScreenScale.heightFactor
                CardIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    icon: stat.modelData.icon
                    color: Qt.rgba(1, 1, 1, 0.54)
                }
                Text {
                    objectName: "achievementStat" + stat.index
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: stat.modelData.value
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 14 * ScreenScale.fontFactor
                    font.weight: Font.Bold
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: stat.modelData.label
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.54)
                    font.pixelSize: 10 * ScreenScale.fontFactor
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The weight coaching card: the days tracked, the trend, scale and weekly
// statistics, the distance to the goal and the status badges; or its empty
// state.
Item {
    id: root
    objectName: "weightCoachingCard"
    required property WeightCoachingCardPresenter presenter

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: root.presenter.hasData ? card.implicitHeight : empty.implicitHeight

    CardEmptyState {
        id: empty
        objectName: "weightCoachingEmpty"
        visible: !root.presenter.hasData
        width: root.width
        icon: root.presenter.emptyIcon
        title: root.presenter.emptyTitle
        message: root.presenter.emptyMessage
    }

    CardPanel {
        id: card
        objectName: "weightCoachingPanel"
        visible: root.presenter.hasData
        width: root.width
        panelStyle: "glass"

        CardHeaderRow {
            width: parent.width
            icon: root.presenter.headerIcon
            title: root.presenter.title
            CardPill {
                objectName: "weightDaysPill"
                visible: root.presenter.showPill
                text: root.presenter.pillText
            }
        }
        Item { width: 1; height: 12 * ScreenScale.heightFactor }
        CardStatRow {
            name: "weightStat"
            width: parent.width
            stats: root.presenter.stats
        }
        Column {
            objectName: "weightGoal"
            visible: root.presenter.showGoal
            width: parent.width
            CardDivider { width: parent.width }
            Item {
                width: parent.width
                height: Math.max(goalRow.implicitHeight, distance.implicitHeight)
                Row {
                    id: goalRow
                    anchors.left: parent.left
                    spacing: 6 * ScreenScale.widthFactor
                    CardIcon {
                        icon: root.presenter.goalIcon
                        color: "#4AD9A0"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        objectName: "weightGoalText"
                        text: root.presenter.goalText
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.7)
                        font.pixelSize: 12 * ScreenScale.fontFactor
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                Text {
                    id: distance
                    objectName: "weightDistanceText"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.presenter.distanceText
                    textFormat: Text.PlainText
                    color: "#4AD9A0"
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                }
            }
        }
        Column {
            objectName: "weightStatus"
            visible: root.presenter.showStatus
            width: parent.width
            CardDivider { width: parent.width }
            CardBadgeFlow {
                width: parent.width
                badges: root.presenter.badges
                name: "weightBadge"
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The body assessment card: the consistency pill, the weight, body fat and
// weekly statistics, the measurement changes, the areas to improve and the
// goal progress; or its empty state.
Item {
    id: root
    objectName: "bodyAssessmentCard"
    required property BodyAssessmentCardPresenter presenter

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: root.presenter.hasData ? card.implicitHeight : empty.implicitHeight

    CardEmptyState {
        id: empty
        objectName: "bodyAssessmentEmpty"
        visible: !root.presenter.hasData
        width: root.width
        icon: root.presenter.headerIcon
        title: root.presenter.title
        message: root.presenter.emptyMessage
    }

    CardPanel {
        id: card
        objectName: "bodyAssessmentPanel"
        visible: root.presenter.hasData
        width: root.width
        panelStyle: "glass"

        CardHeaderRow {
            width: parent.width
            icon: root.presenter.headerIcon
            title: root.presenter.title
            CardPill {
                objectName: "assessmentPill"
                visible: root.presenter.showPill
                text: root.presenter.pillText
                tint: root.presenter.pillColor
            }
        }
        Item { width: 1; height: 12 * ScreenScale.heightFactor }
        CardStatRow {
            objectName: "assessmentStats"
            name: "assessmentStat"
            width: parent.width
            stats: root.presenter.stats
        }
        Column {
            objectName: "assessmentChanges"
            visible: root.presenter.showChanges
            width: parent.width
            CardDivider { width: parent.width }
            Row {
                objectName: "assessmentRecomposition"
                visible: root.presenter.showRecomposition
                spacing: 6 * ScreenScale.widthFactor
                bottomPadding: 8 * ScreenScale.heightFactor
                CardIcon {
                    icon: root.presenter.recompositionIcon
                    color: "#4AD9A0"
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: root.presenter.recompositionText
                    textFormat: Text.PlainText
                    color: "#4AD9A0"
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            // Made a few at a time across frames: a long list never stalls the feed.
            Loader {
                objectName: "assessmentChipsLoader"
                width: parent.width
                asynchronous: true
                Component.onCompleted: {
                    if (root.presenter.chips.length > 0)
                        setSource(Qt.resolvedUrl("CardBadgeFlow.qml"), {
                            "badges": root.presenter.chips, "name": "assessmentChip",
                            "gap": 6, "horizontalPadding": 8, "verticalPadding": 4 })
                }
            }
        }
        Column {
            objectName: "assessmentAreas"
            visible: root.presenter.showAreas
            width: parent.width
            CardDivider { width: parent.width }
            Loader {
                objectName: "assessmentAreasLoader"
                width: parent.width
                asynchronous: true
                Component.onCompleted: {
                    if (root.presenter.showAreas)
                        setSource(Qt.resolvedUrl("CardLineList.qml"), {
                            "lines": root.presenter.areas, "icon": root.presenter.areaIcon, "name": "assessmentArea" })
                }
            }
        }
        Column {
            objectName: "assessmentGoal"
            visible: root.presenter.showGoal
            width: parent.width
            topPadding: 12 * ScreenScale.heightFactor
            spacing: 4 * ScreenScale.heightFactor
            Item {
                width: parent.width
                height: Math.max(goalLabel.implicitHeight, goalPercent.implicitHeight)
                Text {
                    id: goalLabel
                    anchors.left: parent.left
                    text: root.presenter.goalLabel
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.5)
                    font.pixelSize: 11 * ScreenScale.fontFactor
                }
                Text {
                    id: goalPercent
                    objectName: "assessmentGoalPercent"
                    anchors.right: parent.right
                    text: root.presenter.goalPercentText
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 11 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                }
            }
            CardBar {
                objectName: "assessmentGoalBar"
                width: parent.width
                fraction: root.presenter.goalFraction
                tint: "#4AD9A0"
            }
        }
    }
}

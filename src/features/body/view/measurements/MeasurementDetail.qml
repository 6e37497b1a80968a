pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// The expanded detail of a measurement card: three statistics, the five
// newest entries, the badges, the goal row or the "Set Goal" link, and the
// log button.
Column {
    id: root
    required property var card
    required property MeasurementsPageModel model
    signal goalRequested()
    readonly property color regionColor: root.card.regionColor
    spacing: 10 * ScreenScale.heightFactor
    topPadding: 10 * ScreenScale.heightFactor

    component MiniStat: Rectangle {
        id: stat
        property string label
        property string value
        property color valueColor: "white"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: statColumn.implicitHeight + 16 * ScreenScale.heightFactor
        radius: 10; color: Qt.rgba(1, 1, 1, 0.04)
        Column {
            id: statColumn
            anchors.centerIn: parent
            width: parent.width - 8
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; text: stat.value; color: stat.valueColor; font.weight: Font.DemiBold; font.pixelSize: 14 * ScreenScale.fontFactor }
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; text: stat.label; color: Qt.rgba(1, 1, 1, 0.35); font.pixelSize: 11 * ScreenScale.fontFactor }
        }
    }

    Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
    RowLayout {
        visible: root.card.showStats
        width: parent.width
        spacing: 8 * ScreenScale.widthFactor
        MiniStat { label: Translations.current.text("startingWeight"); value: root.card.startingText }
        MiniStat { objectName: "measurementTotalChange"; label: Translations.current.text("change"); value: root.card.totalChangeText; valueColor: root.card.totalChangeColor }
        MiniStat { label: Translations.current.text("range"); value: root.card.rangeText }
    }
    Repeater {
        model: root.card.rows
        delegate: RowLayout {
            id: historyRow
            required property var modelData
            required property int index
            objectName: "measurementHistoryRow_" + index
            width: root.width
            Text {
                Layout.preferredWidth: 80 * ScreenScale.widthFactor
                text: historyRow.modelData.label
                color: historyRow.modelData.isToday ? "#007AFF" : Qt.rgba(1, 1, 1, 0.4)
                font.weight: historyRow.modelData.isToday ? Font.DemiBold : Font.Normal
                font.pixelSize: 13 * ScreenScale.fontFactor
            }
            Item { Layout.fillWidth: true }
            Text {
                text: historyRow.modelData.value
                color: historyRow.modelData.isNewest ? "white" : Qt.rgba(1, 1, 1, 0.6)
                font.weight: historyRow.modelData.isNewest ? Font.DemiBold : Font.Normal
                font.pixelSize: 13 * ScreenScale.fontFactor
            }
        }
    }
    Flow {
        visible: root.card.badges.length > 0
        width: parent.width
        spacing: 6 * ScreenScale.widthFactor
        Repeater {
            model: root.card.badges
            delegate: Rectangle {
                id: badge
                required property var modelData
                implicitWidth: badgeText.implicitWidth + 14 * ScreenScale.widthFactor
                implicitHeight: badgeText.implicitHeight + 6 * ScreenScale.heightFactor
                radius: 8
                color: Qt.rgba(badge.modelData.color.r, badge.modelData.color.g, badge.modelData.color.b, 0.1)
                Text { id: badgeText; anchors.centerIn: parent; text: badge.modelData.text; color: badge.modelData.color; font.weight: Font.DemiBold; font.pixelSize: 11 * ScreenScale.fontFactor }
            }
        }
    }
    Rectangle {
        objectName: "measurementGoalRow"
        visible: root.card.showGoalRow
        width: parent.width
        implicitHeight: goalRow.implicitHeight + 16 * ScreenScale.heightFactor
        radius: 10
        color: Qt.rgba(root.regionColor.r, root.regionColor.g, root.regionColor.b, 0.06)
        RowLayout {
            id: goalRow
            anchors.fill: parent
            anchors.margins: 8 * ScreenScale.widthFactor
            spacing: 8 * ScreenScale.widthFactor
            Text { text: "\uf024"; font.family: "Font Awesome 6 Free"; font.weight: 900; color: root.regionColor; font.pixelSize: 12 * ScreenScale.fontFactor }
            Text { text: root.card.goalText; color: Qt.rgba(1, 1, 1, 0.6); font.pixelSize: 12 * ScreenScale.fontFactor }
            Rectangle {
                Layout.fillWidth: true
                height: 4; radius: 2; color: Qt.rgba(1, 1, 1, 0.08)
                Rectangle { objectName: "measurementGoalBar"; height: parent.height; radius: 2; width: parent.width * root.card.goalProgress; color: root.regionColor }
            }
            Text { text: root.card.goalDistanceText; color: Qt.rgba(1, 1, 1, 0.4); font.pixelSize: 12 * ScreenScale.fontFactor }
        }
        TapHandler { onTapped: root.goalRequested() }
    }
    Text {
        objectName: "measurementSetGoal"
        visible: root.card.showSetGoal
        anchors.horizontalCenter: parent.horizontalCenter
        text: "<span style='font-family:\"Font Awesome 6 Free\"; font-weight:400'>\uf024</span> " + Translations.current.text("setGoal")
        textFormat: Text.StyledText
        color: Qt.rgba(1, 1, 1, 0.3); font.pixelSize: 13 * ScreenScale.fontFactor
        TapHandler { onTapped: root.goalRequested() }
    }
    Rectangle {
        objectName: "measurementDetailLog"
        width: parent.width
        height: 40 * ScreenScale.heightFactor
        radius: 10
        color: Qt.rgba(0, 0.478, 1, 0.1)
        Text { anchors.centerIn: parent; text: Translations.current.text("logMeasurement"); color: "#007AFF"; font.weight: Font.DemiBold; font.pixelSize: 14 * ScreenScale.fontFactor }
        TapHandler { onTapped: root.model.openLogFor(root.card.typeKey) }
    }
}

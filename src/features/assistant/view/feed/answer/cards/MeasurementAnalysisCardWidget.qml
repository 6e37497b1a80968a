pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The body measurement card: the title by the analysis' focus with the
// count of tiles, the recomposition badge and one tile per measurement; or
// the tool's message when there is nothing to show.
CardPanel {
    id: root
    objectName: "measurementAnalysisCard"
    required property MeasurementAnalysisCardPresenter presenter
    panelStyle: "dark"
    accent: "#4AD9A0"
    borderShare: 0.2

    // The verdict on muscle-side against fat-side measurements.
    component RecompositionBadge: Rectangle {
        id: badge
        property iconGlyph icon
        property string text
        property color tint
        implicitWidth: badgeRow.implicitWidth + 16 * ScreenScale.widthFactor
        implicitHeight: badgeRow.implicitHeight + 8 * ScreenScale.heightFactor
        radius: 8 * ScreenScale.radiusFactor
        color: Qt.rgba(badge.tint.r, badge.tint.g, badge.tint.b, 0.15)
        border.width: 1
        border.color: Qt.rgba(badge.tint.r, badge.tint.g, badge.tint.b, 0.30)
        Row {
            id: badgeRow
            anchors.centerIn: parent
            spacing: 6 * ScreenScale.widthFactor
            CardIcon {
                icon: badge.icon
                glyphSize: 14
                color: badge.tint
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "measurementBadgeText"
                text: badge.text
                textFormat: Text.PlainText
                color: badge.tint
                font.pixelSize: 11 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    // One measurement: its name and value, its change, entries and streak,
    // and its goal.
    component MeasurementTile: Rectangle {
        id: tile
        required property var entry
        required property int index
        readonly property real pad: 10 * ScreenScale.widthFactor
        implicitHeight: tileColumn.implicitHeight + 2 * 10 * ScreenScale.heightFactor
        radius: 12 * ScreenScale.radiusFactor
        color: Qt.rgba(tile.entry.regionColor.r, tile.entry.regionColor.g, tile.entry.regionColor.b, 0.06)

        Column {
            id: tileColumn
            x: tile.pad
            y: 10 * ScreenScale.heightFactor
            width: tile.width - 2 * tile.pad
            spacing: 6 * ScreenScale.heightFactor

            Item {
                width: parent.width
                height: Math.max(20 * ScreenScale.heightFactor, tileName.implicitHeight, tileValue.implicitHeight)
                Rectangle {
                    id: regionBar
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 4 * ScreenScale.widthFactor
                    height: 20 * ScreenScale.heightFactor
                    radius: 2 * ScreenScale.radiusFactor
                    color: tile.entry.regionColor
                }
                Text {
                    id: tileName
                    objectName: "measurementName" + tile.index
                    anchors.left: regionBar.right
                    anchors.leftMargin: 8 * ScreenScale.widthFactor
                    anchors.right: tileValue.left
                    anchors.rightMargin: 8 * ScreenScale.widthFactor
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.entry.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                }
                Text {
                    id: tileValue
                    objectName: "measurementValue" + tile.index
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.entry.value
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 13 * ScreenScale.fontFactor
                    font.weight: Font.Bold
                }
            }
            Flow {
                x: 12 * ScreenScale.widthFactor
                width: parent.width - x
                spacing: 12 * ScreenScale.widthFactor
                Row {
                    spacing: 2 * ScreenScale.widthFactor
                    CardIcon {
                        icon: tile.entry.changeIcon
                        color: tile.entry.changeColor
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        objectName: "measurementChange" + tile.index
                        text: tile.entry.changeText
                        textFormat: Text.PlainText
                        color: tile.entry.changeColor
                        font.pixelSize: 11 * ScreenScale.fontFactor
                        font.weight: Font.Medium
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                Row {
                    spacing: 2 * ScreenScale.widthFactor
                    CardIcon {
                        icon: tile.entry.entriesIcon
                        color: Qt.rgba(1, 1, 1, 0.38)
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        objectName: "measurementEntries" + tile.index
                        text: tile.entry.entriesText
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.38)
                        font.pixelSize: 11 * ScreenScale.fontFactor
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                Row {
                    objectName: "measurementStreak" + tile.index
                    visible: tile.entry.showStreak
                    spacing: 2 * ScreenScale.widthFactor
                    CardIcon {
                        icon: tile.entry.streakIcon
                        color: "#FFC107"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        objectName: "measurementStreakText" + tile.index
                        text: tile.entry.streakText
                        textFormat: Text.PlainText
                        color: "#FFC107"
                        font.pixelSize: 11 * ScreenScale.fontFactor
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
            Row {
                objectName: "measurementGoal" + tile.index
                visible: tile.entry.showGoal
                x: 12 * ScreenScale.widthFactor
                spacing: 4 * ScreenScale.widthFactor
                CardIcon {
                    icon: tile.entry.goalIcon
                    color: Qt.rgba(1, 1, 1, 0.54)
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: "measurementGoalText" + tile.index
                    text: tile.entry.goalText
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.54)
                    font.pixelSize: 11 * ScreenScale.fontFactor
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    CardHeaderRow {
        width: parent.width
        icon: root.presenter.headerIcon
        accent: "#4AD9A0"
        title: root.presenter.title
        Text {
            objectName: "measurementCount"
            visible: root.presenter.showCount
            text: root.presenter.countText
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.38)
            font.pixelSize: 11 * ScreenScale.fontFactor
        }
    }
    Column {
        objectName: "measurementTiles"
        visible: root.presenter.hasData
        width: parent.width
        Item {
            visible: root.presenter.showBadge
            width: 1
            height: 10 * ScreenScale.heightFactor
        }
        RecompositionBadge {
            objectName: "measurementBadge"
            visible: root.presenter.showBadge
            icon: root.presenter.badgeIcon
            text: root.presenter.badgeText
            tint: root.presenter.badgeColor
        }
        Item { width: 1; height: 12 * ScreenScale.heightFactor }
        Repeater {
            model: root.presenter.tiles
            Item {
                id: slot
                required property var modelData
                required property int index
                width: parent.width
                height: slotTile.implicitHeight + 8 * ScreenScale.heightFactor
                MeasurementTile {
                    id: slotTile
                    objectName: "measurementTile" + slot.index
                    width: slot.width
                    entry: slot.modelData
                    index: slot.index
                }
            }
        }
    }
    Text {
        objectName: "measurementEmpty"
        visible: !root.presenter.hasData
        width: parent.width
        topPadding: 12 * ScreenScale.heightFactor
        text: root.presenter.emptyText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Qt.rgba(1, 1, 1, 0.54)
        font.pixelSize: 12 * ScreenScale.fontFactor
    }
}

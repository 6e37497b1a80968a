import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// One session as a card: when and what, the pills, the exercises. A tap
// opens the summary (or the Apple Health note); the dots open the options.
Rectangle {
    id: root
    objectName: "recentWorkoutCard"
    // A removed session's card can go a moment before its delegate does:
    // what the delegate reads of it then falls back.
    required property RecentWorkoutCard card

    readonly property HistoryIcons icons: HistoryIcons {}
    readonly property color primary: "#007AFF"

    // A rounded pill: an icon and a text on the given or the default background.
    component SessionPill: Rectangle {
        id: pill
        property iconGlyph icon
        property string text: ""
        property color fill: Qt.rgba(1, 1, 1, 0.1)
        radius: 50 * ScreenScale.widthFactor
        color: pill.fill
        implicitWidth: pillRow.implicitWidth + 20 * ScreenScale.widthFactor
        implicitHeight: pillRow.implicitHeight + 10 * ScreenScale.heightFactor
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 5 * ScreenScale.widthFactor
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: pill.icon.glyph
                font.family: pill.icon.family
                font.weight: pill.icon.weight
                font.pixelSize: 15 * ScreenScale.fontFactor
                color: "white"
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: pill.text
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 14 * ScreenScale.fontFactor
                font.weight: Font.Medium
            }
        }
    }

    radius: 15 * ScreenScale.widthFactor
    color: ColorShades.lighten("#232357", 0.06)
    implicitHeight: content.implicitHeight + 30 * ScreenScale.heightFactor

    MouseArea {
        objectName: "cardTapArea"
        anchors.fill: parent
        onClicked: root.card.tap()
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 15 * ScreenScale.widthFactor
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 5 * ScreenScale.widthFactor
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2 * ScreenScale.heightFactor
                Label {
                    objectName: "cardRelativeTime"
                    Layout.fillWidth: true
                    text: root.card?.relativeTime ?? ""
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 13 * ScreenScale.fontFactor
                }
                Label {
                    objectName: "cardWorkoutName"
                    Layout.fillWidth: true
                    text: root.card?.workoutName ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                    font.pixelSize: 17 * ScreenScale.fontFactor
                    font.bold: true
                }
            }
            SmallActionButton {
                objectName: "cardOptionsButton"
                visible: root.card?.showsOptionsButton ?? false
                buttonIcon: root.icons.dots
                iconSize: 16 * ScreenScale.fontFactor
                minimumWidth: 35 * ScreenScale.widthFactor
                backgroundColor: "transparent"
                contentColor: "white"
                onClicked: root.card.openOptions()
            }
            Row {
                objectName: "cardAppleHealthMark"
                visible: root.card?.showsAppleHealthMark ?? false
                spacing: 5 * ScreenScale.widthFactor
                Text {
                    text: root.icons.sync.glyph
                    font.family: root.icons.sync.family
                    font.weight: root.icons.sync.weight
                    font.pixelSize: 14 * ScreenScale.fontFactor
                    color: root.primary
                }
                Label {
                    text: Translations.current.text("from_apple_health")
                    textFormat: Text.PlainText
                    color: root.primary
                    font.pixelSize: 13 * ScreenScale.fontFactor
                }
            }
        }

        Flow {
            objectName: "cardPills"
            Layout.fillWidth: true
            Layout.topMargin: 5 * ScreenScale.heightFactor
            spacing: 10 * ScreenScale.widthFactor
            SessionPill {
                objectName: "durationPill"
                icon: root.icons.stopwatch
                text: root.card?.durationText ?? ""
            }
            SessionPill {
                objectName: "exercisePill"
                visible: root.card?.showsExercisePill ?? false
                icon: root.icons.check
                text: root.card?.exercisePillText ?? ""
            }
            SessionPill {
                objectName: "recordPill"
                visible: root.card?.showsRecordPill ?? false
                icon: root.icons.trophy
                text: root.card?.recordPillText ?? ""
                fill: Qt.rgba(1, 0.84, 0, 0.2)
            }
        }

        Column {
            objectName: "cardExerciseLines"
            Layout.fillWidth: true
            Layout.topMargin: (root.card?.exerciseLines.length ?? 0) > 0 ? 10 * ScreenScale.heightFactor : 0
            spacing: 2 * ScreenScale.heightFactor
            Repeater {
                model: root.card?.exerciseLines ?? []
                Label {
                    required property string modelData
                    objectName: "cardExerciseLine"
                    width: parent.width
                    text: modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Qt.rgba(1, 1, 1, 0.5)
                    font.pixelSize: 14 * ScreenScale.fontFactor
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The measurements tab: a progress indicator before the first refresh, then
// the empty view with its presets or the list (hero, insights, the cards by
// body region), the bottom gradient and the bottom bar. Everything shown and
// every action is the page model's.
Item {
    id: root
    objectName: "bodyMeasurementsPage"
    required property MeasurementsPageModel model
    // The type whose goal dialog is open; empty when none is.
    property string goalType: ""
    property var goalCard: null

    function openGoal(card) {
        root.goalCard = card
        root.goalType = card.typeKey
        goalField.text = card.goalDialogText
        goalField.forceActiveFocus()
    }

    component Entrance: Item {
        id: entrance
        required property int delay
        default property alias content: holder.data
        implicitHeight: holder.childrenRect.height
        Item {
            id: holder
            width: entrance.width
            height: childrenRect.height
            opacity: 0
            y: 20 * ScreenScale.heightFactor
        }
        SequentialAnimation {
            running: true
            PauseAnimation { duration: entrance.delay }
            ParallelAnimation {
                NumberAnimation { target: holder; property: "opacity"; to: 1; duration: 400; easing.type: Easing.OutCubic }
                NumberAnimation { target: holder; property: "y"; to: 0; duration: 400; easing.type: Easing.OutCubic }
            }
        }
    }

    BusyIndicator {
        objectName: "measurementsProgress"
        anchors.centerIn: parent
        visible: root.model.showProgress
        running: visible
        palette.dark: "#007AFF"
    }

    ListView {
        id: list
        objectName: "measurementsList"
        visible: root.model.showBody
        anchors.fill: parent
        anchors.leftMargin: 16 * ScreenScale.widthFactor
        anchors.rightMargin: 16 * ScreenScale.widthFactor
        topMargin: 130 * ScreenScale.heightFactor
        bottomMargin: 160 * ScreenScale.heightFactor
        model: root.model.body
        spacing: 0
        reuseItems: false
        // The entries read the page's ids, which qmllint cannot follow into components.
        // qmllint disable unqualified
        delegate: Entrance {
            id: row
            required property string kind
            required property string key
            required property var entry
            width: ListView.view.width
            Loader {
                width: row.width
                sourceComponent: row.kind === "hero" ? heroComponent
                               : row.kind === "insight" ? insightComponent
                               : row.kind === "header" ? headerComponent : cardComponent
            }
            Component {
                id: heroComponent
                MeasurementsHero {
                    objectName: "measurementsHero"
                    width: row.width
                    hero: row.entry
                    model: root.model
                }
            }
            Component {
                id: insightComponent
                Item {
                    id: insight
                    width: row.width
                    readonly property color accent: row.entry.color
                    implicitHeight: insightCard.implicitHeight + 8 * ScreenScale.heightFactor
                    BodyGlassCard {
                        id: insightCard
                        objectName: "measurementInsight"
                        width: parent.width
                        borderRadius: 20
                        padding: 14 * ScreenScale.widthFactor
                        leftPadding: 0
                        RowLayout {
                            width: insightCard.width - insightCard.rightPadding
                            spacing: 12 * ScreenScale.widthFactor
                            Rectangle { Layout.preferredWidth: 4; Layout.fillHeight: true; color: insight.accent; radius: 2 }
                            Rectangle {
                                Layout.preferredWidth: 36 * ScreenScale.widthFactor
                                Layout.preferredHeight: 36 * ScreenScale.widthFactor
                                radius: 10
                                color: Qt.rgba(insight.accent.r, insight.accent.g, insight.accent.b, 0.15)
                                Text {
                                    anchors.centerIn: parent
                                    text: row.entry.icon.glyph
                                    font.family: row.entry.icon.family
                                    font.pixelSize: row.entry.icon.size * ScreenScale.fontFactor
                                    color: insight.accent
                                }
                            }
                            Column {
                                Layout.fillWidth: true
                                Text { width: parent.width; wrapMode: Text.Wrap; text: row.entry.title; color: "white"; font.weight: Font.DemiBold; font.pixelSize: 14 * ScreenScale.fontFactor }
                                Text { width: parent.width; wrapMode: Text.Wrap; text: row.entry.message; color: Qt.rgba(1, 1, 1, 0.6); font.pixelSize: 12 * ScreenScale.fontFactor }
                            }
                        }
                    }
                }
            }
            Component {
                id: headerComponent
                Row {
                    id: header
                    objectName: "measurementRegionHeader"
                    readonly property color accent: row.entry.color
                    topPadding: 8 * ScreenScale.heightFactor
                    bottomPadding: 8 * ScreenScale.heightFactor
                    spacing: 8 * ScreenScale.widthFactor
                    Rectangle { width: 3; height: 14 * ScreenScale.heightFactor; radius: 1.5; color: header.accent; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        objectName: "measurementRegionName"
                        text: row.entry.name
                        font.bold: true; font.pixelSize: 14 * ScreenScale.fontFactor
                        color: Qt.rgba(header.accent.r, header.accent.g, header.accent.b, 0.8)
                    }
                }
            }
            Component {
                id: cardComponent
                MeasurementCard {
                    width: row.width
                    card: row.entry
                    model: root.model
                    onGoalRequested: root.openGoal(row.entry)
                }
            }
        }
    }

    // qmllint enable unqualified

    EmptyMeasurementsView {
        objectName: "emptyMeasurementsView"
        visible: root.model.showEmpty
        anchors.fill: parent
        model: root.model
    }

    Rectangle {
        visible: !root.model.showProgress
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        height: 100 * ScreenScale.heightFactor
        gradient: Gradient {
            GradientStop { position: 0; color: "#002D2D68" }
            GradientStop { position: 1; color: "#2D2D68" }
        }
    }

    RowLayout {
        objectName: "measurementsBottomBar"
        visible: !root.model.showProgress
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        anchors.leftMargin: 20 * ScreenScale.widthFactor
        anchors.rightMargin: 20 * ScreenScale.widthFactor
        anchors.bottomMargin: 100 * ScreenScale.heightFactor
        height: 56 * ScreenScale.heightFactor
        spacing: 10 * ScreenScale.widthFactor
        Rectangle {
            objectName: "measurementsMainButton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 20 * ScreenScale.radiusFactor
            color: "#007AFF"
            enabled: root.model.mainButtonEnabled
            opacity: enabled ? 1 : 0.4
            Text {
                objectName: "measurementsMainButtonText"
                anchors.centerIn: parent
                text: "<span style='font-family:\"Font Awesome 6 Free\"; font-weight:900'>\uf067</span>  " + root.model.mainButtonText
                textFormat: Text.StyledText
                color: "white"; font.weight: Font.DemiBold; font.pixelSize: 16 * ScreenScale.fontFactor
            }
            TapHandler { onTapped: root.model.mainAction() }
        }
        Rectangle {
            objectName: "measurementsSettingsButton"
            visible: root.model.showSettingsButton
            Layout.preferredWidth: 56 * ScreenScale.heightFactor
            Layout.fillHeight: true
            radius: 20 * ScreenScale.radiusFactor
            color: Qt.lighter("#2D2D68", 1.6)
            enabled: root.model.settingsEnabled
            opacity: enabled ? 1 : 0.4
            Text {
                anchors.centerIn: parent
                text: "\uf1de"; font.family: "Font Awesome 6 Free"; font.weight: 900
                color: Qt.rgba(1, 1, 1, 0.7); font.pixelSize: 18 * ScreenScale.fontFactor
            }
            TapHandler { onTapped: root.model.openSettings() }
        }
    }

    // The goal dialog of one type.
    Item {
        id: goalDialog
        objectName: "measurementGoalDialog"
        anchors.fill: parent
        visible: root.goalType !== ""
        z: 10
        MouseArea { anchors.fill: parent; onClicked: root.goalType = "" }
        Rectangle { anchors.fill: parent; color: "#66000000" }
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 80 * ScreenScale.widthFactor, 300 * ScreenScale.widthFactor)
            height: dialogColumn.implicitHeight + 32 * ScreenScale.heightFactor
            radius: 14 * ScreenScale.radiusFactor
            color: "#1E213E"
            MouseArea { anchors.fill: parent }
            Column {
                id: dialogColumn
                anchors.centerIn: parent
                width: parent.width - 32 * ScreenScale.widthFactor
                spacing: 14 * ScreenScale.heightFactor
                Text {
                    objectName: "measurementGoalTitle"
                    width: parent.width
                    text: root.goalCard ? root.goalCard.goalDialogTitle : ""
                    color: "white"; font.bold: true; font.pixelSize: 17 * ScreenScale.fontFactor
                    horizontalAlignment: Text.AlignHCenter
                }
                TextField {
                    id: goalField
                    objectName: "measurementGoalField"
                    width: parent.width
                    placeholderText: "0.0"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    color: "white"
                    rightPadding: unitText.implicitWidth + 12
                    background: Rectangle {
                        radius: 8; color: Qt.rgba(1, 1, 1, 0.06)
                        border.color: goalField.activeFocus && root.goalCard ? root.goalCard.regionColor : Qt.rgba(1, 1, 1, 0.15)
                    }
                    Text { id: unitText; anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; text: root.goalCard ? root.goalCard.unitLabel : ""; color: Qt.rgba(1, 1, 1, 0.5) }
                }
                RowLayout {
                    width: parent.width
                    Button {
                        objectName: "measurementGoalRemove"
                        visible: root.goalCard ? root.goalCard.goalDialogCanRemove : false
                        text: Translations.current.text("remove")
                        flat: true
                        palette.buttonText: Qt.rgba(0.906, 0.298, 0.235, 0.7)
                        onClicked: { root.model.removeGoal(root.goalType); root.goalType = "" }
                    }
                    Item { Layout.fillWidth: true }
                    Button {
                        objectName: "measurementGoalCancel"
                        text: Translations.current.text("cancel")
                        flat: true
                        palette.buttonText: "white"
                        onClicked: root.goalType = ""
                    }
                    Button {
                        objectName: "measurementGoalSave"
                        text: Translations.current.text("save")
                        flat: true
                        palette.buttonText: root.goalCard ? root.goalCard.regionColor : "white"
                        onClicked: { if (root.model.saveGoal(root.goalType, goalField.text)) root.goalType = "" }
                    }
                }
            }
        }
    }
}

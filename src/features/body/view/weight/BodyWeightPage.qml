import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The weight tab: the spinner before the first refresh, then the empty state
// or the section list (each section fading in and rising after its delay),
// the bottom shade and the bottom bar. A long press on a timeline row opens
// its options; edit and delete each open their dialog. Everything shown and
// every action is the page model's.
Item {
    id: root
    objectName: "bodyWeightPage"
    required property WeightPageModel model
    readonly property BodyWeightCubit cubit: root.model.cubit
    readonly property EntryTimelineModel timeline: root.model.timeline

    // The top safe-area inset (none on the desktop).
    property real topSafeArea: 0
    // The row whose options sheet or dialog is open (its model data).
    property var activeRow: null
    // "options", "edit", "delete" or "" (nothing open).
    property string overlay: ""

    function openOptions(row) {
        root.activeRow = row
        root.model.entryOptionsOpened()
        root.overlay = "options"
    }
    function openEdit() {
        root.overlay = ""
        root.model.clearEditRefusal()
        editField.text = root.activeRow.editText
        root.overlay = "edit"
        editField.forceActiveFocus()
    }
    function openDelete() {
        root.overlay = ""
        root.overlay = "delete"
    }
    function closeOverlay() {
        root.overlay = ""
        root.activeRow = null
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
        objectName: "weightSpinner"
        anchors.centerIn: parent
        visible: root.model.showSpinner
        running: visible
        palette.dark: root.model.accentColor
    }

    // The empty state, 80 units above the bottom.
    Column {
        id: emptyState
        objectName: "weightEmptyState"
        visible: root.model.showEmpty
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -80 * ScreenScale.heightFactor
        spacing: 12 * ScreenScale.heightFactor
        opacity: 0
        onVisibleChanged: if (visible) emptyFade.restart()
        Component.onCompleted: if (visible) emptyFade.restart()
        NumberAnimation { id: emptyFade; target: emptyState; property: "opacity"; from: 0; to: 1; duration: 400 }
        Text {
            objectName: "weightEmptyIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.model.scaleIcon.glyph
            font.family: root.model.scaleIcon.family
            font.weight: root.model.scaleIcon.weight
            font.pixelSize: root.model.scaleIcon.size * ScreenScale.fontFactor
            color: Qt.rgba(1, 1, 1, 0.25)
        }
        Text {
            objectName: "weightEmptyTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.model.logWeightText
            textFormat: Text.PlainText
            color: "white"; font.bold: true; font.pixelSize: 18 * ScreenScale.fontFactor
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.model.emptyLine
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.5); font.pixelSize: 14 * ScreenScale.fontFactor
        }
    }

    ListView {
        id: list
        objectName: "weightSectionList"
        visible: root.model.showSections
        anchors.fill: parent
        anchors.leftMargin: 16 * ScreenScale.widthFactor
        anchors.rightMargin: 16 * ScreenScale.widthFactor
        topMargin: root.topSafeArea + 130 * ScreenScale.heightFactor
        bottomMargin: 160 * ScreenScale.heightFactor
        spacing: 14 * ScreenScale.heightFactor
        model: root.model.sections
        reuseItems: false
        cacheBuffer: 100000
        delegate: Entrance {
            id: section
            required property string sectionKey
            width: ListView.view.width
            objectName: "weightSection_" + sectionKey
            Loader {
                width: section.width
                sourceComponent: {
                    switch (section.sectionKey) {
                    case "hero": return heroComponent
                    case "pills": return pillsComponent
                    case "chart": return chartComponent
                    case "stats": return statsComponent
                    case "plateau": return plateauComponent
                    case "weekday": return weekdayComponent
                    case "fluctuation": return fluctuationComponent
                    case "milestone": return milestoneComponent
                    case "projection": return projectionComponent
                    case "prediction": return predictionComponent
                    case "rateOfChange": return rocComponent
                    case "journey": return journeyComponent
                    case "dayOne": return dayOneComponent
                    case "unlock": return unlockComponent
                    case "setGoal": return setGoalComponent
                    default: return timelineComponent
                    }
                }
            }
        }
    }

    Component { id: heroComponent; WeightHeroSection { hero: root.cubit.hero; onGoalTapped: root.model.openSetGoal() } }
    Component { id: pillsComponent; TimeRangePills { pills: root.cubit.timeRangePills; selectedRange: root.cubit.timeRange } }
    Component { id: chartComponent; WeightChart { height: implicitHeight; model: root.model.chart } }
    Component { id: statsComponent; StatsGrid { stats: root.model.stats } }
    Component { id: plateauComponent; PlateauAlert { tile: root.model.plateauTile } }
    Component { id: weekdayComponent; DayOfWeekInsight { tile: root.model.weekdayTile } }
    Component { id: fluctuationComponent; FluctuationTip { tile: root.model.fluctuationTile } }
    Component { id: milestoneComponent; MilestoneCard { model: root.model.milestone } }
    Component { id: projectionComponent; GoalProjectionBanner { tile: root.model.projectionTile } }
    Component { id: predictionComponent; WeightPrediction { model: root.model.prediction } }
    Component { id: rocComponent; RateOfChangeChart { model: root.model.rateOfChange } }
    Component { id: journeyComponent; JourneySummaryCard { model: root.model.journey } }
    Component { id: dayOneComponent; DayOneCelebration {} }
    Component { id: unlockComponent; UnlockPreviews {} }
    Component { id: setGoalComponent; SetGoalCTA { onTapped: root.model.openSetGoal() } }
    Component {
        id: timelineComponent
        EntryTimeline {
            timeline: root.timeline
            onLongPressed: row => root.openOptions(row)
        }
    }

    // The bottom shade; touches pass through it.
    Rectangle {
        visible: !root.model.showSpinner
        enabled: false
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        height: 100 * ScreenScale.heightFactor
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(root.model.shadeColor.r, root.model.shadeColor.g, root.model.shadeColor.b, 0) }
            GradientStop { position: 1; color: root.model.shadeColor }
        }
    }

    RowLayout {
        objectName: "weightBottomBar"
        visible: !root.model.showSpinner
        // Under an open sheet or dialog the bar takes no taps.
        enabled: root.overlay === ""
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        anchors.leftMargin: 20 * ScreenScale.widthFactor
        anchors.rightMargin: 20 * ScreenScale.widthFactor
        anchors.bottomMargin: 100 * ScreenScale.heightFactor
        height: 56 * ScreenScale.heightFactor
        spacing: 10 * ScreenScale.widthFactor
        Rectangle {
            objectName: "logWeightButton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 20 * ScreenScale.radiusFactor
            color: root.model.accentColor
            Row {
                anchors.centerIn: parent
                spacing: 8 * ScreenScale.widthFactor
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.plusIcon.glyph
                    font.family: root.model.plusIcon.family
                    font.pixelSize: root.model.plusIcon.size * ScreenScale.fontFactor
                    color: "white"
                }
                Text {
                    objectName: "logWeightButtonText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.logWeightText
                    textFormat: Text.PlainText
                    color: "white"; font.weight: Font.DemiBold; font.pixelSize: 16 * ScreenScale.fontFactor
                }
            }
            TapHandler { onTapped: root.model.openLogWeight() }
        }
        Rectangle {
            objectName: "weightSettingsButton"
            Layout.preferredWidth: 56 * ScreenScale.heightFactor
            Layout.fillHeight: true
            radius: 20 * ScreenScale.radiusFactor
            color: root.model.settingsButtonColor
            Text {
                anchors.centerIn: parent
                text: root.model.tuneIcon.glyph
                font.family: root.model.tuneIcon.family
                font.pixelSize: root.model.tuneIcon.size * ScreenScale.fontFactor
                color: Qt.rgba(1, 1, 1, 0.7)
            }
            TapHandler { onTapped: root.model.openSettings() }
        }
    }

    // The options sheet of one entry.
    Item {
        objectName: "entryOptionsSheet"
        anchors.fill: parent
        visible: root.overlay === "options"
        z: 10
        MouseArea { anchors.fill: parent; onClicked: root.closeOverlay() }
        Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.4) }
        Rectangle {
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            // A gap of 100 at the bottom keeps the rows clear of the frame's buttons.
            height: optionsColumn.implicitHeight + 110 * ScreenScale.heightFactor
            radius: 16 * ScreenScale.radiusFactor
            color: root.model.dialogColor
            MouseArea { anchors.fill: parent }
            Column {
                id: optionsColumn
                anchors.left: parent.left; anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 10 * ScreenScale.heightFactor
                spacing: 6 * ScreenScale.heightFactor
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 36 * ScreenScale.widthFactor; height: 4; radius: 2
                    color: Qt.rgba(1, 1, 1, 0.24)
                }
                Text {
                    objectName: "entryOptionsSummary"
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: 8 * ScreenScale.heightFactor
                    bottomPadding: 8 * ScreenScale.heightFactor
                    text: root.activeRow ? root.activeRow.summaryText : ""
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.6); font.pixelSize: 14 * ScreenScale.fontFactor
                }
                OptionRow {
                    objectName: "entryOptionEdit"
                    icon: root.timeline.editIcon
                    iconColor: root.model.accentColor
                    label: root.timeline.editLabel
                    labelColor: "white"
                    onChosen: root.openEdit()
                }
                OptionRow {
                    objectName: "entryOptionDelete"
                    icon: root.timeline.deleteIcon
                    iconColor: root.model.deleteColor
                    label: root.timeline.deleteEntryLabel
                    labelColor: root.model.deleteColor
                    onChosen: root.openDelete()
                }
            }
        }
    }

    component OptionRow: Item {
        id: option
        required property var icon
        required property color iconColor
        required property string label
        required property color labelColor
        signal chosen()
        width: parent ? parent.width : 0
        height: 52 * ScreenScale.heightFactor
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 20 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16 * ScreenScale.widthFactor
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: option.icon.glyph; font.family: option.icon.family
                font.pixelSize: option.icon.size * ScreenScale.fontFactor
                color: option.iconColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: option.label
                textFormat: Text.PlainText
                color: option.labelColor; font.pixelSize: 16 * ScreenScale.fontFactor
            }
        }
        MouseArea { anchors.fill: parent; onClicked: option.chosen() }
    }

    component DialogFrame: Item {
        id: frame
        default property alias content: dialogColumn.data
        anchors.fill: parent
        z: 11
        MouseArea { anchors.fill: parent }
        Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.4) }
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 80 * ScreenScale.widthFactor, 300 * ScreenScale.widthFactor)
            height: dialogColumn.implicitHeight + 40 * ScreenScale.heightFactor
            radius: 16 * ScreenScale.radiusFactor
            color: root.model.dialogColor
            Column {
                id: dialogColumn
                anchors.centerIn: parent
                width: parent.width - 40 * ScreenScale.widthFactor
                spacing: 16 * ScreenScale.heightFactor
            }
        }
    }

    DialogFrame {
        objectName: "editWeightDialog"
        visible: root.overlay === "edit"
        Text {
            width: parent.width
            text: root.timeline.editLabel
            textFormat: Text.PlainText
            color: "white"; font.bold: true; font.pixelSize: 18 * ScreenScale.fontFactor
        }
        TextField {
            id: editField
            objectName: "editWeightField"
            width: parent.width
            inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
            color: "white"
            font.pixelSize: 24 * ScreenScale.fontFactor
            rightPadding: editUnit.implicitWidth + 16
            onTextEdited: root.model.clearEditRefusal()
            background: Rectangle {
                radius: 8; color: "transparent"
                border.width: 1
                border.color: root.model.editRefused ? root.model.deleteColor
                            : editField.activeFocus ? root.model.accentColor : Qt.rgba(1, 1, 1, 0.2)
            }
            Text {
                id: editUnit
                anchors.right: parent.right; anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: root.activeRow ? root.activeRow.unitLabel : ""
                color: Qt.rgba(1, 1, 1, 0.5); font.pixelSize: 16 * ScreenScale.fontFactor
            }
        }
        Text {
            objectName: "editWeightError"
            width: parent.width
            visible: root.model.editRefused
            text: root.model.editRefusalText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.model.deleteColor
            font.pixelSize: 14 * ScreenScale.fontFactor
        }
        RowLayout {
            width: parent.width
            Item { Layout.fillWidth: true }
            Button {
                objectName: "editWeightCancel"
                text: root.timeline.cancelLabel
                flat: true
                palette.buttonText: Qt.rgba(1, 1, 1, 0.5)
                onClicked: root.closeOverlay()
            }
            Button {
                objectName: "editWeightSave"
                text: root.timeline.saveLabel
                flat: true
                palette.buttonText: root.model.accentColor
                onClicked: {
                    if (root.activeRow && root.model.saveEdit(root.activeRow.entryIndex, editField.text))
                        root.closeOverlay()
                }
            }
        }
    }

    DialogFrame {
        objectName: "deleteEntryDialog"
        visible: root.overlay === "delete"
        Text {
            objectName: "deleteEntryTitle"
            width: parent.width
            text: root.activeRow ? root.activeRow.deleteTitle : ""
            textFormat: Text.PlainText
            color: "white"; font.bold: true; font.pixelSize: 18 * ScreenScale.fontFactor
        }
        Text {
            objectName: "deleteEntryMessage"
            width: parent.width
            wrapMode: Text.Wrap
            text: root.activeRow ? root.activeRow.deleteMessage : ""
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.6); font.pixelSize: 14 * ScreenScale.fontFactor
        }
        RowLayout {
            width: parent.width
            Item { Layout.fillWidth: true }
            Button {
                objectName: "deleteEntryCancel"
                text: root.timeline.cancelLabel
                flat: true
                palette.buttonText: Qt.rgba(1, 1, 1, 0.5)
                onClicked: root.closeOverlay()
            }
            Button {
                objectName: "deleteEntryConfirm"
                text: root.timeline.deleteLabel
                flat: true
                palette.buttonText: root.model.deleteColor
                onClicked: {
                    if (root.activeRow) root.model.deleteEntry(root.activeRow.entryIndex)
                    root.closeOverlay()
                }
            }
        }
    }
}

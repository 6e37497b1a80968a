import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The view after a finished workout, laid out from its holder: the XP
// section (once there is a result), the workout card, the weight-lifted
// card, the personal-record card, the two chart cards and the share-all button, with the
// confetti over it all. `backdrop` is what the streak card frosts.
Item {
    id: root
    objectName: "workoutCompletedView"
    required property WorkoutCompletedModel model
    property Item backdrop: null

    readonly property var timings: root.model.timings
    readonly property real cardSide: root.width * 0.9

    implicitHeight: column.implicitHeight

    Component.onCompleted: root.model.shown()
    // A chart card's frame as its share captures it (the card is the
    // insights feature's view, known here only by its properties).
    function chartCaptureArea(slot) {
        return slot.item ? slot.item["captureArea"] : null
    }
    Component.onDestruction: root.model.close()

    component ShareIcon: Text {
        id: icon
        required property WorkoutCompletedModel holder
        signal tapped()
        visible: !icon.holder.sharing
        text: icon.holder.shareIcon.glyph
        font.family: icon.holder.shareIcon.family
        font.weight: icon.holder.shareIcon.weight
        font.pixelSize: 18 * ScreenScale.fontFactor
        textFormat: Text.PlainText
        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            onClicked: icon.tapped()
        }
    }

    // A card that scales in elastically after its delay.
    component ElasticCard: Rectangle {
        id: card
        property int delay: 0
        property int duration: 0
        property real grown: 0
        radius: 20 * ScreenScale.radiusFactor
        scale: card.grown
        SequentialAnimation {
            running: card.visible
            PauseAnimation { duration: card.delay }
            NumberAnimation {
                target: card; property: "grown"; from: 0; to: 1
                duration: card.duration; easing.type: Easing.OutElastic
            }
        }
    }

    // The confetti: one layer per side edge while its holder keeps it.
    component SideConfetti: ConfettiLayer {
        id: side
        required property ConfettiSchedule schedule
        required property int sideIndex
        z: 10
        width: side.parent ? side.parent.width : 0
        height: side.Window.height > 0 ? side.Window.height : (side.parent ? side.parent.height : 0)
        emissions: side.schedule.emissions
        originX: side.schedule.originX(side.sideIndex)
        originY: side.schedule.originY(side.sideIndex)
        emitterAngle: side.schedule.emitterAngleOf(side.sideIndex)
        emitterAngleVariation: side.schedule.emitterAngleVariation
        speed: side.schedule.speed
        speedVariation: side.schedule.speedVariation
        friction: side.schedule.friction
        gravity: side.schedule.gravity
        lifeSpanMs: side.schedule.lifeSpanMs
        onEmptyChanged: if (side.empty) side.schedule.layerEmptied(side.sideIndex)
        Connections {
            target: side.schedule
            function onBurst() { side.burst() }
        }
    }
    SideConfetti {
        objectName: "leftConfetti"
        visible: root.model.confetti.leftLayer
        schedule: root.model.confetti
        sideIndex: 0
    }
    SideConfetti {
        objectName: "rightConfetti"
        visible: root.model.confetti.rightLayer
        schedule: root.model.confetti
        sideIndex: 1
    }

    Column {
        id: column
        width: root.width
        spacing: 20 * ScreenScale.heightFactor

        // ---- the XP section --------------------------------------------------
        Column {
            id: xpSection
            objectName: "xpSection"
            visible: root.model.hasResult
            width: column.width
            spacing: 12 * ScreenScale.heightFactor

            // The XP card's capture frame: the card the app hands in for the
            // result slides in from above and fades in.
            Item {
                id: xpCard
                objectName: "xpCardFrame"
                width: column.width
                height: xpCardLoader.item ? xpCardLoader.implicitHeight : 0
                property real entrance: 0
                opacity: xpCard.entrance
                NumberAnimation {
                    running: xpSection.visible && xpCardLoader.item !== null
                    target: xpCard; property: "entrance"; from: 0; to: 1
                    duration: root.timings.xpCardMs; easing.type: Easing.OutCubic
                }
                Loader {
                    id: xpCardLoader
                    objectName: "xpCardSlot"
                    width: parent.width
                    y: -(1 - xpCard.entrance) * root.timings.xpCardSlide * ScreenScale.heightFactor
                    function load() {
                        if (root.model.xpCardModel && !xpCardLoader.item)
                            setSource(root.model.xpCardSource, { card: root.model.xpCardModel, backdrop: root.backdrop })
                    }
                    Component.onCompleted: load()
                    Connections {
                        target: root.model
                        function onResultViewsChanged() { xpCardLoader.load() }
                    }
                }
            }
            Rectangle {
                id: chip
                objectName: "shareAchievementChip"
                anchors.horizontalCenter: parent.horizontalCenter
                width: chipRow.implicitWidth + 24 * ScreenScale.widthFactor
                height: chipRow.implicitHeight + 14 * ScreenScale.heightFactor
                radius: height / 2
                color: Qt.rgba(1, 0.757, 0.027, 0.12)
                opacity: 0
                NumberAnimation {
                    running: xpSection.visible
                    target: chip; property: "opacity"; from: 0; to: 1; duration: root.timings.chipMs
                }
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 8 * ScreenScale.widthFactor
                    Text {
                        text: root.model.shareIcon.glyph
                        font.family: root.model.shareIcon.family
                        font.weight: root.model.shareIcon.weight
                        font.pixelSize: 14 * ScreenScale.fontFactor
                        color: "#FFC107"
                        textFormat: Text.PlainText
                    }
                    Text {
                        text: root.model.shareAchievementText
                        color: "#FFC107"
                        font.weight: Font.Bold
                        font.pixelSize: 14 * ScreenScale.fontFactor
                        textFormat: Text.PlainText
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.model.shareXpCard(xpCard, chip)
                }
            }
            // The XP breakdown list under the card: after its delay it fades in from below.
            Item {
                id: breakdown
                objectName: "xpBreakdownSlot"
                width: column.width
                height: breakdownLoader.item ? breakdownLoader.implicitHeight : 0
                visible: breakdown.height > 0
                property real entrance: 0
                opacity: breakdown.entrance
                SequentialAnimation {
                    running: xpSection.visible && breakdownLoader.item !== null
                    PauseAnimation { duration: root.timings.breakdownDelayMs }
                    NumberAnimation {
                        target: breakdown; property: "entrance"; from: 0; to: 1
                        duration: root.timings.breakdownMs; easing.type: Easing.OutCubic
                    }
                }
                Loader {
                    id: breakdownLoader
                    width: parent.width
                    y: (1 - breakdown.entrance) * 30 * ScreenScale.heightFactor
                    function load() {
                        if (root.model.xpBreakdownModel && !breakdownLoader.item)
                            setSource(root.model.xpBreakdownSource,
                                      { list: root.model.xpBreakdownModel, backdrop: root.backdrop })
                    }
                    Component.onCompleted: load()
                    Connections {
                        target: root.model
                        function onResultViewsChanged() { breakdownLoader.load() }
                    }
                }
            }
            // The card reads the view's holder, which qmllint cannot follow into a component.
            // qmllint disable unqualified
            Loader {
                id: streak
                objectName: "streakCardSlot"
                width: column.width
                active: root.model.showsStreakCard
                sourceComponent: StreakMilestoneCard {
                    width: streak.width
                    card: root.model.streakCard
                    backdrop: root.backdrop
                }
            }
            // qmllint enable unqualified
        }

        // ---- the workout card ------------------------------------------------
        Rectangle {
            id: workoutCard
            objectName: "workoutSummaryCard"
            visible: root.model.hasWorkout
            x: (root.width - width) / 2
            width: root.cardSide
            height: root.cardSide
            radius: 20 * ScreenScale.radiusFactor
            color: "#25285A"

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 10 * ScreenScale.heightFactor

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 30 * ScreenScale.heightFactor
                    KorvellaLogo {
                        anchors.centerIn: parent
                        width: 120 * ScreenScale.widthFactor
                        height: 26 * ScreenScale.heightFactor
                        color: "white"
                    }
                    ShareIcon {
                        id: workoutShare
                        objectName: "workoutCardShare"
                        holder: root.model
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        color: "white"
                        onTapped: root.model.share("workout", workoutCard, workoutShare)
                    }
                }
                Text {
                    objectName: "workoutCardMuscles"
                    Layout.fillWidth: true
                    text: root.model.targetMuscles
                    textFormat: Text.PlainText
                    color: "white"
                    font.weight: Font.Bold
                    font.pixelSize: 16 * ScreenScale.fontFactor
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Flow {
                    id: tiles
                    objectName: "workoutCardTiles"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8
                    Repeater {
                        model: root.model.primaryTiles
                        delegate: MuscleIcon {
                            objectName: "primaryTile" + index
                            required property int index
                            required property string modelData
                            primaryMuscles: [modelData]
                            size: 60
                            cornerRadius: 12
                        }
                    }
                    Repeater {
                        model: root.model.secondaryTiles
                        delegate: MuscleIcon {
                            objectName: "secondaryTile" + index
                            required property int index
                            required property string modelData
                            primaryMuscles: [modelData]
                            highlightColor: "#FFEB3B"
                            size: 60
                            cornerRadius: 12
                        }
                    }
                }
                RowLayout {
                    objectName: "summaryRow"
                    Layout.fillWidth: true
                    spacing: 8 * ScreenScale.widthFactor
                    SummaryBox {
                        objectName: "timeBox"
                        title: root.model.durationTitle
                        value: root.model.durationText
                    }
                    SummaryBox {
                        objectName: "caloriesBox"
                        title: root.model.caloriesTitle
                        value: root.model.caloriesText
                    }
                    SummaryBox {
                        objectName: "volumeBox"
                        title: root.model.volumeTitle
                        value: root.model.volumeStatText
                    }
                }
            }
        }

        // ---- the weight-lifted card ------------------------------------------
        ElasticCard {
            id: weightCard
            objectName: "weightLiftedCard"
            visible: root.model.showsWeightLiftedCard
            x: (root.width - width) / 2
            width: root.cardSide
            // Square with its picture; without one, as tall as its texts.
            height: root.model.showsPictureArea ? root.cardSide : weightColumn.implicitHeight + 32
            delay: root.timings.weightCardDelayMs
            duration: root.timings.elasticMs
            color: "black"

            ColumnLayout {
                id: weightColumn
                anchors.fill: parent
                anchors.margins: 16
                spacing: 8 * ScreenScale.heightFactor
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: weightTitle.implicitHeight
                    Text {
                        id: weightTitle
                        objectName: "weightLiftedTitle"
                        anchors.left: parent.left
                        anchors.right: weightShare.left
                        text: root.model.weightLiftedTitle
                        textFormat: Text.PlainText
                        color: "white"
                        font.weight: Font.Black
                        font.pixelSize: 20 * ScreenScale.fontFactor
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                    }
                    ShareIcon {
                        id: weightShare
                        objectName: "weightLiftedShare"
                        holder: root.model
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        color: "white"
                        onTapped: root.model.share("weight_lifted", weightCard, weightShare)
                    }
                }
                Item {
                    objectName: "weightLiftedPicture"
                    visible: root.model.showsPictureArea
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    BusyIndicator {
                        objectName: "weightLiftedSpinner"
                        anchors.centerIn: parent
                        running: visible
                        visible: root.model.showsPictureSpinner || picture.status === Image.Loading
                    }
                    Image {
                        id: picture
                        objectName: "weightLiftedImage"
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                        source: root.model.imageUrl
                        visible: status === Image.Ready
                        onStatusChanged: if (status === Image.Error) root.model.pictureFailed()
                    }
                    Rectangle {
                        objectName: "weightLiftedPictureError"
                        anchors.fill: parent
                        visible: root.model.showsPictureError
                        color: "#E0E0E0"
                        radius: 12 * ScreenScale.radiusFactor
                        Text {
                            anchors.centerIn: parent
                            text: root.model.errorIcon.glyph
                            font.family: root.model.errorIcon.family
                            font.pixelSize: 50 * ScreenScale.fontFactor
                            color: "red"
                            textFormat: Text.PlainText
                        }
                    }
                }
                Text {
                    objectName: "comparisonTitle"
                    Layout.fillWidth: true
                    text: root.model.comparisonTitle
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 14 * ScreenScale.fontFactor
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "comparisonLine"
                    Layout.fillWidth: true
                    text: root.model.comparisonLine
                    textFormat: Text.PlainText
                    color: "white"
                    font.weight: Font.Bold
                    font.pixelSize: 18 * ScreenScale.fontFactor
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                KorvellaLogo {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 100 * ScreenScale.widthFactor
                    Layout.preferredHeight: 22 * ScreenScale.heightFactor
                    color: "white"
                }
            }
        }

        // ---- the personal-record card -----------------------------------------
        ElasticCard {
            id: recordCard
            objectName: "personalRecordCard"
            visible: root.model.showsRecordCard
            x: (root.width - width) / 2
            width: root.cardSide
            height: root.cardSide
            delay: root.timings.recordCardDelayMs
            duration: root.timings.elasticMs
            color: "#FFF59D"
            clip: true

            Text {
                anchors.centerIn: parent
                text: root.model.medalIcon.glyph
                font.family: root.model.medalIcon.family
                font.weight: root.model.medalIcon.weight
                font.pixelSize: 220 * ScreenScale.fontFactor
                color: Qt.rgba(0.96, 0.5, 0.09, 0.12)
                textFormat: Text.PlainText
            }
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 8 * ScreenScale.heightFactor
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: recordTitle.implicitHeight
                    Text {
                        id: recordTitle
                        objectName: "recordCardTitle"
                        anchors.left: parent.left
                        anchors.right: recordShare.left
                        text: root.model.recordTitle
                        textFormat: Text.PlainText
                        color: "#6D4C00"
                        font.weight: Font.Black
                        font.pixelSize: 18 * ScreenScale.fontFactor
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                    }
                    ShareIcon {
                        id: recordShare
                        objectName: "recordCardShare"
                        holder: root.model
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        color: "#6D4C00"
                        onTapped: root.model.share("personal_record", recordCard, recordShare)
                    }
                }
                Repeater {
                    model: root.model.recordExercises
                    delegate: ColumnLayout {
                        id: exercise
                        objectName: "recordExercise" + index
                        required property int index
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 2
                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: exerciseName.implicitHeight + 8
                            color: "transparent"
                            radius: 8 * ScreenScale.radiusFactor
                            border.width: 1
                            border.color: "#6D4C00"
                            Text {
                                id: exerciseName
                                objectName: "recordExerciseName" + exercise.index
                                x: 8 * ScreenScale.widthFactor
                                y: 4 * ScreenScale.heightFactor
                                width: parent.width - 16 * ScreenScale.widthFactor
                                text: exercise.modelData.name
                                textFormat: Text.PlainText
                                color: "#6D4C00"
                                font.weight: Font.Bold
                                font.pixelSize: 14 * ScreenScale.fontFactor
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                            }
                        }
                        Repeater {
                            model: exercise.modelData.lines
                            delegate: Row {
                                id: line
                                required property var modelData
                                spacing: 6
                                Text {
                                    text: line.modelData.icon.glyph
                                    font.family: line.modelData.icon.family
                                    font.weight: line.modelData.icon.weight
                                    font.pixelSize: 12 * ScreenScale.fontFactor
                                    color: "#F57F17"
                                    textFormat: Text.PlainText
                                }
                                Text {
                                    text: line.modelData.label + " " + line.modelData.value
                                    color: "#6D4C00"
                                    font.pixelSize: 13 * ScreenScale.fontFactor
                                    textFormat: Text.PlainText
                                }
                            }
                        }
                    }
                }
                Text {
                    objectName: "recordCardMore"
                    visible: text !== ""
                    text: root.model.moreRecordsText
                    textFormat: Text.PlainText
                    color: "#6D4C00"
                    font.pixelSize: 13 * ScreenScale.fontFactor
                }
                Item { Layout.fillHeight: true }
                KorvellaLogo {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 100 * ScreenScale.widthFactor
                    Layout.preferredHeight: 22 * ScreenScale.heightFactor
                    color: "#B8860B"
                }
            }
        }

        // ---- the chart cards ---------------------------------------------------
        // The main-equipment and muscle-heat-map cards of the finished session,
        // each with its own share control; none without a chart card source.
        Loader {
            id: equipmentChartCard
            objectName: "equipmentChartCard"
            active: root.model.showsChartCards
            visible: equipmentChartCard.active
            x: (root.width - width) / 2
            width: root.cardSide
            height: root.cardSide
            Component.onCompleted: if (equipmentChartCard.active) equipmentChartCard.setSource(root.model.chartCardSource, {
                model: root.model.equipmentChartCard,
                shareIconHidden: Qt.binding(() => root.model.sharing)
            })
        }
        Loader {
            id: heatmapChartCard
            objectName: "heatmapChartCard"
            active: root.model.showsChartCards
            visible: heatmapChartCard.active
            x: (root.width - width) / 2
            width: root.cardSide
            height: root.cardSide
            Component.onCompleted: if (heatmapChartCard.active) heatmapChartCard.setSource(root.model.chartCardSource, {
                model: root.model.heatmapChartCard,
                shareIconHidden: Qt.binding(() => root.model.sharing)
            })
        }

        // ---- share all ---------------------------------------------------------
        Rectangle {
            id: shareAll
            objectName: "shareAllButton"
            x: (root.width - width) / 2
            width: root.cardSide
            height: 56 * ScreenScale.heightFactor
            radius: 16 * ScreenScale.radiusFactor
            color: "#007AFF"
            Row {
                anchors.centerIn: parent
                spacing: 10 * ScreenScale.widthFactor
                Text {
                    text: root.model.shareIcon.glyph
                    font.family: root.model.shareIcon.family
                    font.weight: root.model.shareIcon.weight
                    font.pixelSize: 18 * ScreenScale.fontFactor
                    color: "white"
                    textFormat: Text.PlainText
                }
                Text {
                    text: root.model.shareAllTitle
                    color: "white"
                    font.weight: Font.Bold
                    font.pixelSize: 16 * ScreenScale.fontFactor
                    textFormat: Text.PlainText
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.model.shareAll({
                    "workout": workoutCard,
                    "weight_lifted": weightCard,
                    "personal_record": recordCard,
                    "main_equipment": root.chartCaptureArea(equipmentChartCard),
                    "muscle_heatmap": root.chartCaptureArea(heatmapChartCard)
                }, shareAll)
            }
        }
        Text {
            objectName: "shareAllDescription"
            x: (root.width - width) / 2
            width: root.cardSide
            text: root.model.shareAllDescription
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 13 * ScreenScale.fontFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            width: 1
            height: root.timings.bottomSpace
        }
    }
}

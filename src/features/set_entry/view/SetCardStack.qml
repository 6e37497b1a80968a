import QtQuick
import QtQuick.Layouts
import Korvella

// The set card stack: the media area, the title row, the notes, the set
// markers and the card area, top to bottom, with room for the action
// buttons below. What shows is the stack holder's.
// The card delegate is made by the swiper, outside this file's context, so
// the file's components are not bound and reach the stack through `root`.
// qmllint disable unqualified
Item {
    id: root

    required property SetCardStackCubit stack
    // The history card's holder; null: the card shows its empty state.
    property ExerciseHistoryCardCubit historyCard: null
    property real topInset: 0
    // The stack's first frame has been drawn: the opening shimmer is over.
    property bool firstFrameDrawn: false

    readonly property real screenWidth: root.Window.window ? root.Window.window.width : root.width
    readonly property real screenHeight: root.Window.window ? root.Window.window.height : root.height

    Timer {
        interval: 0
        running: true
        onTriggered: root.firstFrameDrawn = true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // 1. The media area.
        Item {
            id: media
            objectName: "setEntryMedia"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            readonly property string kind: root.stack.mediaKind

            Loader {
                id: mediaLoader
                objectName: "setEntryMediaLoader"
                anchors.fill: parent
                anchors.topMargin: media.kind === "video" || media.kind === "placeholder"
                                   ? root.topInset + 60 * ScreenScale.heightFactor : root.topInset
                opacity: root.stack.mediaCardHidden ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 400 } }
                sourceComponent: {
                    switch (media.kind) {
                    case "history": return historyCard
                    case "instructions": return instructionCard
                    case "video": return videoView
                    default: return placeholderView
                    }
                }
                // The new content slides in from above.
                onLoaded: slideIn.restart()
                transform: Translate { id: mediaSlide }
                NumberAnimation {
                    id: slideIn
                    target: mediaSlide
                    property: "y"
                    from: -media.height
                    to: 0
                    duration: 400
                    easing.type: Easing.OutCubic
                }
            }

            Component {
                id: historyCard
                ExerciseHistoryCard { card: root.historyCard }
            }
            Component {
                id: instructionCard
                ExerciseInstructionCard { stepsText: root.stack.instructionsText }
            }
            Component {
                id: videoView
                Item {
                    Loader {
                        id: videoLoader
                        objectName: "exerciseVideoLoader"
                        readonly property string videoId: root.stack.videoId
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 20 * ScreenScale.widthFactor, parent.height)
                        height: width
                        // A new id makes a new player.
                        onVideoIdChanged: { videoLoader.active = false; videoLoader.active = true }
                        sourceComponent: ExerciseVideoPlayer {
                            player: root.stack.videoPlayerFor(videoLoader.videoId)
                        }
                    }
                }
            }
            Component {
                id: placeholderView
                Item {
                    Rectangle {
                        objectName: "exercisePlaceholder"
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 20 * ScreenScale.widthFactor, parent.height)
                        height: width
                        radius: 20 * ScreenScale.radiusFactor
                        color: "#2A2D47"
                        Text {
                            anchors.centerIn: parent
                            text: root.stack.placeholderIcon.glyph
                            font.family: root.stack.placeholderIcon.family
                            font.pixelSize: root.stack.placeholderIcon.size
                            color: Qt.rgba(1, 1, 1, 0.3)
                        }
                    }
                }
            }
        }

        // 2. The title row.
        RowLayout {
            id: titleRow
            objectName: "setEntryTitleRow"
            Layout.fillWidth: true
            Layout.leftMargin: 20 * ScreenScale.widthFactor
            Layout.rightMargin: 10 * ScreenScale.widthFactor
            Layout.topMargin: 8 * ScreenScale.heightFactor
            spacing: 8 * ScreenScale.widthFactor
            property real fadeIn
            opacity: root.stack.titleHidden ? 0 : titleRow.fadeIn
            Behavior on opacity { NumberAnimation { duration: 400 } }
            SequentialAnimation on fadeIn {
                PropertyAction { value: 0 }
                PauseAnimation { duration: 200 }
                NumberAnimation { to: 1; duration: 1000 }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2 * ScreenScale.heightFactor
                Text {
                    objectName: "superSetLabel"
                    horizontalAlignment: Text.AlignLeft  // mirrored with the layout
                    visible: root.stack.showSuperSetLabel
                    text: Translations.current.text("super_set")
                    textFormat: Text.PlainText
                    color: "#FFAB40"
                    font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                    font.bold: true
                }
                Text {
                    objectName: "customLabel"
                    horizontalAlignment: Text.AlignLeft  // mirrored with the layout
                    visible: root.stack.showCustomLabel
                    text: Translations.current.text("custom")
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                    font.bold: true
                }
                Text {
                    objectName: "setEntryExerciseName"
                    horizontalAlignment: Text.AlignLeft  // mirrored with the layout
                    Layout.fillWidth: true
                    text: root.stack.exerciseName
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: AppTheme.headlineMediumSize * ScreenScale.fontFactor
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            CustomNavigationButton {
                objectName: "itemOptionsButton"
                Layout.alignment: Qt.AlignVCenter
                icon: root.stack.moreIcon
                backgroundColor: "transparent"
                borderColor: "transparent"
                onClicked: root.stack.openItemOptions()
            }
        }

        // 3. The notes.
        NotesDisplay {
            objectName: "setEntryNotes"
            Layout.fillWidth: true
            Layout.leftMargin: 20 * ScreenScale.widthFactor
            Layout.rightMargin: 20 * ScreenScale.widthFactor
            Layout.topMargin: 6 * ScreenScale.heightFactor
            visible: root.stack.showNotes && root.stack.notes !== null
            content: root.stack.notes
            TapHandler { onTapped: if (root.stack.notes) root.stack.notes.tap() }
        }

        // 4. The set markers.
        Item {
            id: markers
            objectName: "setMarkers"
            Layout.fillWidth: true
            Layout.leftMargin: 20 * ScreenScale.widthFactor
            Layout.rightMargin: 20 * ScreenScale.widthFactor
            Layout.topMargin: 10 * ScreenScale.heightFactor
            Layout.preferredHeight: 22 * ScreenScale.heightFactor
            visible: root.stack.showMarkers
            opacity: root.stack.markersHidden ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 400 } }
            Row {
                id: markerRow
                anchors.fill: parent
                spacing: 2 * ScreenScale.widthFactor
                Repeater {
                    id: markerRepeater
                    model: root.stack.markers
                    delegate: Item {
                        id: marker
                        required property int index
                        required property color fill
                        required property string content
                        required property string number
                        required property bool isTop
                        required property bool shimmer
                        objectName: "setMarker" + index
                        width: (markerRow.width - markerRow.spacing * (markerRepeater.count - 1)) / Math.max(markerRepeater.count, 1)
                        height: markerRow.height
                        readonly property bool first: index === 0
                        readonly property bool last: index === markerRepeater.count - 1
                        // Rounded at the bar's two outer ends only.
                        Rectangle {
                            anchors.fill: parent
                            radius: marker.first || marker.last ? height / 2 : 3 * ScreenScale.radiusFactor
                            color: marker.fill
                        }
                        // Squares the inner side of an end marker (mirrored with the layout).
                        Rectangle {
                            visible: marker.first !== marker.last
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            anchors.right: marker.first ? parent.right : undefined
                            anchors.left: marker.first ? undefined : parent.left
                            width: parent.width / 2
                            radius: 3 * ScreenScale.radiusFactor
                            color: marker.fill
                        }
                        Rectangle {
                            objectName: "markerOutline"
                            anchors.fill: parent
                            visible: marker.isTop
                            color: "transparent"
                            radius: marker.first || marker.last ? height / 2 : 3 * ScreenScale.radiusFactor
                            border.width: 1.5
                            border.color: "white"
                        }
                        Text {
                            objectName: "markerNumber"
                            anchors.centerIn: parent
                            visible: marker.content === "number"
                            text: marker.number
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            font.pixelSize: 11 * ScreenScale.fontFactor
                        }
                        Text {
                            objectName: "markerIcon"
                            anchors.centerIn: parent
                            readonly property iconGlyph icon: root.stack.markerIcon(marker.content)
                            visible: icon.glyph.length > 0
                            text: icon.glyph
                            font.family: icon.family
                            font.weight: icon.weight
                            font.pixelSize: icon.size
                            color: root.stack.markerIconColor(marker.content)
                        }
                        Checkmark {
                            objectName: "markerCheck"
                            anchors.centerIn: parent
                            width: 12 * ScreenScale.widthFactor
                            height: 12 * ScreenScale.widthFactor
                            visible: marker.content === "logged"
                        }
                        ShimmerSweep {
                            id: markerShimmer
                            anchors.fill: parent
                            cornerRadius: height / 2
                            onFinished: root.stack.markerShimmerDone(marker.index)
                        }
                        Component.onCompleted: if (marker.shimmer) markerShimmer.start()
                        onShimmerChanged: if (marker.shimmer && !markerShimmer.running) markerShimmer.start()
                        TapHandler { onTapped: root.stack.markerTapped(marker.index) }
                    }
                }
            }
        }

        // 5. The card area.
        Item {
            id: cardArea
            objectName: "setCardArea"
            Layout.fillWidth: true
            Layout.topMargin: 10 * ScreenScale.heightFactor
            Layout.preferredHeight: root.stack.cardAreaHeight(root.screenHeight)
            Layout.maximumHeight: root.stack.cardAreaHeight(root.screenHeight)

            ColumnLayout {
                objectName: "nextExerciseLabel"
                anchors.centerIn: parent
                width: parent.width * 0.8
                spacing: 4 * ScreenScale.heightFactor
                opacity: root.stack.showNextExercise ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 300 } }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: Translations.current.text("next_exercise")
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                }
                Text {
                    objectName: "nextExerciseName"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.stack.nextExerciseName
                    textFormat: Text.PlainText
                    color: root.stack.nextExerciseColor
                    font.bold: true
                    font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }

            CardSwiper {
                id: swiper
                objectName: "setCardSwiper"
                anchors.fill: parent
                visible: root.stack.hasSets
                enabled: root.stack.hasSets
                numberOfCards: root.stack.numberOfCards
                startIndex: root.stack.currentSetIndex
                backgroundDepth: root.stack.backgroundDepth
                allowUp: false
                allowDown: false
                allowLeft: true
                allowRight: root.stack.allowRight
                durationMs: root.stack.swipeDurationMs
                maxAngle: root.stack.maxCardAngle
                threshold: root.stack.swipeThreshold
                backgroundScale: root.stack.backgroundScale
                controller: root.stack.controller
                onActivityEnded: (previous, target, kind, start, end) => root.stack.swipeEnded(previous, target, kind, start, end)
                cardDelegate: Component {
                    SetCard {
                        stack: root.stack
                        isTopCard: cardIndex === swiper.stack.topIndex
                        firstFrameDrawn: root.firstFrameDrawn
                        screenWidth: root.screenWidth
                    }
                }
            }

            Text {
                objectName: "noSetsText"
                anchors.centerIn: parent
                visible: !root.stack.hasSets
                text: Translations.current.text("no_sets")
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
            }
        }

        // 6. Room for the action buttons.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 110 * ScreenScale.heightFactor
        }
    }
}

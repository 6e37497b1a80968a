import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The photos tab: the spinner until the photos are loaded, then the empty
// state or the collection (toolbar, pose filter, compare header, grid or
// timeline), the bottom band and the two add buttons. Everything shown and
// every action is the tab model's; only the layout flag lives here.
Item {
    id: root
    objectName: "bodyPhotosPage"
    required property PhotosTabModel model
    // The one view state: the timeline shown instead of the grid. It starts
    // with the grid again whenever the empty state replaces the collection.
    property bool timelineShown: false
    readonly property bool emptyShown: root.model.showEmptyState
    onEmptyShownChanged: if (root.emptyShown) root.timelineShown = false

    readonly property var colors: root.model.colors
    readonly property var icons: root.model.icons

    component IconText: Text {
        required property var icon
        text: icon.glyph
        font.family: icon.family
        font.pixelSize: icon.size * ScreenScale.fontFactor
        color: root.colors.white
    }

    component SlideUp: Item {
        id: slide
        required property int delay
        required property real from
        default property alias content: holder.data
        width: parent ? parent.width : 0
        implicitHeight: holder.childrenRect.height
        Item {
            id: holder
            width: slide.width
            height: childrenRect.height
            opacity: 0
            y: slide.from * ScreenScale.heightFactor
        }
        // Each time the empty state comes up it slides in from the start.
        SequentialAnimation {
            running: root.model.showEmptyState
            PropertyAction { target: holder; property: "opacity"; value: 0 }
            PropertyAction { target: holder; property: "y"; value: slide.from * ScreenScale.heightFactor }
            PauseAnimation { duration: slide.delay }
            ParallelAnimation {
                NumberAnimation { target: holder; property: "opacity"; to: 1; duration: 500; easing.type: Easing.OutCubic }
                NumberAnimation { target: holder; property: "y"; to: 0; duration: 500; easing.type: Easing.OutCubic }
            }
        }
    }

    BusyIndicator {
        objectName: "photosSpinner"
        anchors.centerIn: parent
        visible: root.model.showSpinner
        running: visible
        palette.dark: root.colors.accent
    }

    // ---- Collection ----
    Item {
        id: collection
        objectName: "photosCollection"
        visible: root.model.showCollection
        anchors.fill: parent
        anchors.topMargin: 130 * ScreenScale.heightFactor

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 16 * ScreenScale.widthFactor
            anchors.rightMargin: 16 * ScreenScale.widthFactor
            spacing: 12 * ScreenScale.heightFactor

            RowLayout {
                objectName: "photosToolbar"
                Layout.fillWidth: true
                spacing: 8 * ScreenScale.widthFactor
                Rectangle {
                    objectName: "photosLayoutToggle"
                    Layout.preferredWidth: 40 * ScreenScale.widthFactor
                    Layout.preferredHeight: 40 * ScreenScale.widthFactor
                    radius: 12 * ScreenScale.radiusFactor
                    color: root.colors.faint
                    IconText { anchors.centerIn: parent; icon: root.model.layoutToggleIcon(root.timelineShown) }
                    TapHandler {
                        onTapped: {
                            root.model.layoutToggled()
                            root.timelineShown = !root.timelineShown
                        }
                    }
                }
                Item { Layout.fillWidth: true }
                Rectangle {
                    objectName: "photosTimelapseButton"
                    visible: root.model.showTimelapseButton
                    Layout.preferredWidth: 40 * ScreenScale.widthFactor
                    Layout.preferredHeight: 40 * ScreenScale.widthFactor
                    radius: 12 * ScreenScale.radiusFactor
                    color: root.colors.faint
                    IconText { anchors.centerIn: parent; icon: root.icons.play }
                    TapHandler { onTapped: root.model.openTimelapse() }
                }
                Rectangle {
                    objectName: "photosCompareButton"
                    visible: root.model.showCompareButton
                    Layout.preferredHeight: 40 * ScreenScale.widthFactor
                    Layout.preferredWidth: compareText.implicitWidth + 28 * ScreenScale.widthFactor
                    radius: 12 * ScreenScale.radiusFactor
                    color: root.model.compareActive ? root.colors.accentTint : root.colors.faint
                    border.width: root.model.compareActive ? 1 : 0
                    border.color: root.colors.accent
                    Text {
                        id: compareText
                        anchors.centerIn: parent
                        text: Translations.current.text("compare")
                        color: root.model.compareActive ? root.colors.accent : root.colors.white
                        font.pixelSize: 14 * ScreenScale.fontFactor
                        font.weight: Font.DemiBold
                    }
                    TapHandler { onTapped: root.model.toggleCompareMode() }
                }
            }

            ListView {
                id: filter
                objectName: "photosPoseFilter"
                Layout.fillWidth: true
                Layout.preferredHeight: 36 * ScreenScale.heightFactor
                orientation: ListView.Horizontal
                spacing: 8 * ScreenScale.widthFactor
                model: root.model.filterChips
                clip: true
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    required property int index
                    objectName: "photosFilterChip_" + index
                    height: filter.height
                    width: chipRow.implicitWidth + 24 * ScreenScale.widthFactor
                    radius: height / 2
                    color: chip.modelData.selected ? root.colors.accent : root.colors.faint
                    Behavior on color { ColorAnimation { duration: 200 } }
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 4 * ScreenScale.widthFactor
                        Text {
                            text: chip.modelData.label
                            textFormat: Text.PlainText
                            color: chip.modelData.selected ? root.colors.white : root.colors.secondaryText
                            font.pixelSize: 13 * ScreenScale.fontFactor
                            font.weight: Font.DemiBold
                        }
                        Text {
                            objectName: "photosFilterCount"
                            text: chip.modelData.count
                            color: chip.modelData.selected ? root.colors.white : root.colors.secondaryText
                            font.pixelSize: 13 * ScreenScale.fontFactor
                        }
                    }
                    TapHandler { onTapped: root.model.selectFilter(chip.modelData.pose) }
                }
            }

            ColumnLayout {
                objectName: "photosCompareHeader"
                visible: root.model.showCompareHeader
                Layout.fillWidth: true
                spacing: 8 * ScreenScale.heightFactor
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8 * ScreenScale.widthFactor
                    Repeater {
                        model: [root.model.beforeSlot, root.model.afterSlot]
                        delegate: BodyGlassCard {
                            id: slot
                            required property var modelData
                            required property int index
                            objectName: "photosCompareSlot_" + index
                            Layout.fillWidth: true
                            Layout.preferredHeight: 80 * ScreenScale.heightFactor
                            borderRadius: 12
                            Item {
                                width: slot.width - slot.leftPadding - slot.rightPadding
                                height: slot.height - slot.topPadding - slot.bottomPadding
                                Column {
                                    anchors.centerIn: parent
                                    visible: !slot.modelData.filled
                                    spacing: 4 * ScreenScale.heightFactor
                                    IconText { anchors.horizontalCenter: parent.horizontalCenter; icon: root.icons.addPhoto; color: root.colors.secondaryText }
                                    Text {
                                        text: slot.modelData.emptyText
                                        textFormat: Text.PlainText
                                        color: root.colors.secondaryText
                                        font.pixelSize: 12 * ScreenScale.fontFactor
                                    }
                                }
                                Rectangle {
                                    anchors.fill: parent
                                    visible: slot.modelData.filled
                                    radius: 8 * ScreenScale.radiusFactor
                                    color: root.colors.faint
                                    clip: true
                                    Image {
                                        anchors.fill: parent
                                        visible: slot.modelData.hasFile
                                        source: slot.modelData.hasFile ? slot.modelData.imageSource + "/cover" : ""
                                        sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
                                        sourceSize.height: Math.ceil(height * Screen.devicePixelRatio)
                                        fillMode: Image.PreserveAspectCrop
                                        asynchronous: true
                                    }
                                    Rectangle {
                                        anchors.left: parent.left; anchors.bottom: parent.bottom
                                        anchors.margins: 4 * ScreenScale.widthFactor
                                        width: slotLabel.implicitWidth + 10 * ScreenScale.widthFactor
                                        height: slotLabel.implicitHeight + 4 * ScreenScale.heightFactor
                                        radius: 6 * ScreenScale.radiusFactor
                                        color: root.colors.badge
                                        Text {
                                            id: slotLabel
                                            anchors.centerIn: parent
                                            text: slot.modelData.label
                                            textFormat: Text.PlainText
                                            color: root.colors.white
                                            font.pixelSize: 10 * ScreenScale.fontFactor
                                            font.bold: true
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
                Text {
                    objectName: "photosApartText"
                    visible: root.model.showCompareResult
                    Layout.alignment: Qt.AlignHCenter
                    text: root.model.apartText
                    textFormat: Text.PlainText
                    color: root.colors.secondaryText
                    font.pixelSize: 13 * ScreenScale.fontFactor
                }
                Rectangle {
                    objectName: "photosOpenComparison"
                    visible: root.model.showCompareResult
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44 * ScreenScale.heightFactor
                    radius: 12 * ScreenScale.radiusFactor
                    color: root.colors.accent
                    Text {
                        anchors.centerIn: parent
                        text: Translations.current.text("compare")
                        color: root.colors.white
                        font.pixelSize: 15 * ScreenScale.fontFactor
                        font.weight: Font.DemiBold
                    }
                    TapHandler { onTapped: root.model.openComparison() }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Text {
                    objectName: "photosNoPhotosForPose"
                    anchors.centerIn: parent
                    visible: root.model.showNoPhotosForPose
                    text: Translations.current.text("noPhotosForPose")
                    color: root.colors.secondaryText
                    font.pixelSize: 14 * ScreenScale.fontFactor
                }
                GridView {
                    id: grid
                    objectName: "photosGrid"
                    // One gap wider than the column, so three cells of a third each fit.
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    width: parent.width + gap
                    visible: !root.model.showNoPhotosForPose && !root.timelineShown
                    readonly property real gap: 6 * ScreenScale.widthFactor
                    cellWidth: Math.floor(width / 3)
                    cellHeight: (cellWidth - gap) * 4 / 3 + gap
                    bottomMargin: 160 * ScreenScale.heightFactor
                    clip: true
                    // Only the layout shown makes (and decodes) its tiles.
                    model: root.timelineShown ? null : root.model.gridPhotos
                    delegate: Item {
                        id: cell
                        required property string photoId
                        required property string imageSource
                        required property string poseLetter
                        required property string dayLabel
                        required property bool hasFile
                        required property bool selected
                        width: grid.cellWidth
                        height: grid.cellHeight
                        PhotoTile {
                            objectName: "photoTile_" + cell.photoId
                            width: cell.width - grid.gap
                            height: cell.height - grid.gap
                            x: LayoutMirroring.enabled ? grid.gap : 0
                            photoId: cell.photoId
                            imageSource: cell.imageSource
                            poseLetter: cell.poseLetter
                            dayLabel: cell.dayLabel
                            hasFile: cell.hasFile
                            selected: cell.selected
                            tab: root.model
                            onTapped: root.model.tapPhoto(cell.photoId)
                        }
                    }
                }
                ListView {
                    id: timeline
                    objectName: "photosTimeline"
                    anchors.fill: parent
                    visible: !root.model.showNoPhotosForPose && root.timelineShown
                    bottomMargin: 160 * ScreenScale.heightFactor
                    clip: true
                    model: root.timelineShown ? root.model.timeline : null
                    delegate: Loader {
                        id: row
                        required property string kind
                        required property string title
                        required property string summary
                        required property bool firstSection
                        required property var badges
                        required property var tiles
                        width: timeline.width
                        sourceComponent: row.kind === "month" ? monthHeader : dayRow
                        Component {
                            id: monthHeader
                            Item {
                                implicitHeight: headerRow.implicitHeight + (row.firstSection ? 0 : 20 * ScreenScale.heightFactor) + 10 * ScreenScale.heightFactor
                                RowLayout {
                                    id: headerRow
                                    objectName: "photosMonthHeader"
                                    anchors.left: parent.left; anchors.right: parent.right
                                    anchors.bottom: parent.bottom; anchors.bottomMargin: 10 * ScreenScale.heightFactor
                                    Text {
                                        text: row.title
                                        textFormat: Text.PlainText
                                        color: root.colors.white
                                        font.pixelSize: 18 * ScreenScale.fontFactor
                                        font.bold: true
                                    }
                                    Item { Layout.fillWidth: true }
                                    Text {
                                        objectName: "photosMonthSummary"
                                        text: row.summary
                                        textFormat: Text.PlainText
                                        color: root.colors.secondaryText
                                        font.pixelSize: 12 * ScreenScale.fontFactor
                                    }
                                }
                            }
                        }
                        Component {
                            id: dayRow
                            Column {
                                spacing: 8 * ScreenScale.heightFactor
                                bottomPadding: 12 * ScreenScale.heightFactor
                                Row {
                                    objectName: "photosDayHeader"
                                    // At the start edge, also right to left.
                                    anchors.left: parent.left
                                    spacing: 6 * ScreenScale.widthFactor
                                    Text {
                                        text: row.title
                                        textFormat: Text.PlainText
                                        color: root.colors.white
                                        font.pixelSize: 14 * ScreenScale.fontFactor
                                        font.weight: Font.DemiBold
                                    }
                                    Repeater {
                                        model: row.badges
                                        delegate: Rectangle {
                                            required property string modelData
                                            objectName: "photosDayBadge"
                                            width: badgeText.implicitWidth + 10 * ScreenScale.widthFactor
                                            height: badgeText.implicitHeight + 2 * ScreenScale.heightFactor
                                            radius: 6 * ScreenScale.radiusFactor
                                            color: root.colors.accentTint
                                            Text {
                                                id: badgeText
                                                anchors.centerIn: parent
                                                text: parent.modelData
                                                textFormat: Text.PlainText
                                                color: root.colors.accent
                                                font.pixelSize: 11 * ScreenScale.fontFactor
                                                font.bold: true
                                            }
                                        }
                                    }
                                }
                                ListView {
                                    width: timeline.width
                                    height: 140 * ScreenScale.heightFactor
                                    orientation: ListView.Horizontal
                                    spacing: 8 * ScreenScale.widthFactor
                                    model: row.tiles
                                    delegate: PhotoTile {
                                        required property var modelData
                                        objectName: "photoTile_" + modelData.photoId
                                        width: 100 * ScreenScale.widthFactor
                                        height: 140 * ScreenScale.heightFactor
                                        photoId: modelData.photoId
                                        imageSource: modelData.imageSource
                                        poseLetter: modelData.poseLetter
                                        dayLabel: modelData.dayLabel
                                        hasFile: modelData.hasFile
                                        selected: modelData.selected
                                        tab: root.model
                                        onTapped: root.model.tapPhoto(modelData.photoId)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // ---- Empty state ----
    Flickable {
        id: empty
        objectName: "photosEmptyState"
        visible: root.model.showEmptyState
        anchors.fill: parent
        contentHeight: emptyColumn.implicitHeight + (130 + 180) * ScreenScale.heightFactor
        Column {
            id: emptyColumn
            y: 130 * ScreenScale.heightFactor
            x: 16 * ScreenScale.widthFactor
            width: empty.width - 32 * ScreenScale.widthFactor
            spacing: 16 * ScreenScale.heightFactor

            SlideUp {
                delay: root.model.entranceDelays[0]; from: 30
                Rectangle {
                    objectName: "photosPreviewCard"
                    width: emptyColumn.width
                    height: 280 * ScreenScale.heightFactor
                    radius: 20 * ScreenScale.radiusFactor
                    color: root.colors.faint
                    clip: true
                    Image {
                        objectName: "photosPreviewImage"
                        anchors.fill: parent
                        source: "qrc:/" + root.model.previewImage
                        fillMode: Image.PreserveAspectCrop
                    }
                    Rectangle {
                        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
                        height: parent.height * 0.6
                        gradient: Gradient {
                            GradientStop { position: 0; color: root.colors.clear }
                            GradientStop { position: 1; color: root.colors.previewShade }
                        }
                    }
                    Column {
                        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
                        anchors.margins: 20 * ScreenScale.widthFactor
                        spacing: 6 * ScreenScale.heightFactor
                        Text {
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: Translations.current.text("captureStartingPoint")
                            color: root.colors.white
                            font.pixelSize: 22 * ScreenScale.fontFactor
                            font.bold: true
                        }
                        Text {
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: Translations.current.text("photosHelpSeeChanges")
                            color: root.colors.secondaryText
                            font.pixelSize: 14 * ScreenScale.fontFactor
                        }
                    }
                }
            }
            SlideUp {
                delay: root.model.entranceDelays[1]; from: 20
                BodyGlassCard {
                    id: howCard
                    objectName: "photosHowItWorks"
                    width: emptyColumn.width
                    Column {
                        width: howCard.width - howCard.leftPadding - howCard.rightPadding
                        spacing: 10 * ScreenScale.heightFactor
                        Text {
                            width: parent.width
                            text: Translations.current.text("howItWorks")
                            color: root.colors.white
                            font.pixelSize: 16 * ScreenScale.fontFactor
                            font.bold: true
                        }
                        Repeater {
                            model: root.model.steps
                            delegate: RowLayout {
                                required property var modelData
                                width: parent.width
                                spacing: 12 * ScreenScale.widthFactor
                                Rectangle {
                                    Layout.preferredWidth: 32 * ScreenScale.widthFactor
                                    Layout.preferredHeight: 32 * ScreenScale.widthFactor
                                    radius: 8 * ScreenScale.radiusFactor
                                    color: parent.modelData.tint
                                    IconText { anchors.centerIn: parent; icon: parent.parent.modelData.icon; color: parent.parent.modelData.color }
                                }
                                Text {
                                    Layout.fillWidth: true
                                    wrapMode: Text.Wrap
                                    text: parent.modelData.text
                                    color: root.colors.white
                                    font.pixelSize: 13 * ScreenScale.fontFactor
                                }
                            }
                        }
                    }
                }
            }
            SlideUp {
                delay: root.model.entranceDelays[2]; from: 20
                Rectangle {
                    objectName: "photosPrivacyCard"
                    width: emptyColumn.width
                    height: privacyRow.implicitHeight + 32 * ScreenScale.heightFactor
                    radius: 16 * ScreenScale.radiusFactor
                    color: root.colors.greenTint
                    RowLayout {
                        id: privacyRow
                        anchors.fill: parent
                        anchors.margins: 16 * ScreenScale.widthFactor
                        spacing: 12 * ScreenScale.widthFactor
                        IconText { icon: root.icons.shield; color: root.colors.green }
                        Text {
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: Translations.current.text("photosPrivateOnDevice")
                            color: root.colors.white
                            font.pixelSize: 13 * ScreenScale.fontFactor
                        }
                    }
                }
            }
        }
    }

    // ---- Bottom band and buttons ----
    Rectangle {
        visible: !root.model.showSpinner
        enabled: false
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        height: 100 * ScreenScale.heightFactor
        gradient: Gradient {
            GradientStop { position: 0; color: root.colors.bandClear }
            GradientStop { position: 0.5; color: root.colors.band }
            GradientStop { position: 1; color: root.colors.band }
        }
    }
    RowLayout {
        objectName: "photosBottomBar"
        visible: !root.model.showSpinner
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        anchors.leftMargin: 20 * ScreenScale.widthFactor
        anchors.rightMargin: 20 * ScreenScale.widthFactor
        anchors.bottomMargin: 100 * ScreenScale.heightFactor
        height: 56 * ScreenScale.heightFactor
        spacing: 10 * ScreenScale.widthFactor
        ActionButton {
            objectName: "photosTakePhoto"
            Layout.fillWidth: true
            Layout.fillHeight: true
            title: Translations.current.text("takePhoto")
            cornerRadius: 20 * ScreenScale.radiusFactor
            disabled: !root.model.takePhotoEnabled
            leading: Component { IconText { icon: root.icons.camera } }
            onClicked: root.model.takePhoto()
        }
        Rectangle {
            objectName: "photosLibraryButton"
            Layout.preferredWidth: 56 * ScreenScale.widthFactor
            Layout.preferredHeight: 56 * ScreenScale.widthFactor
            radius: 20 * ScreenScale.radiusFactor
            color: root.colors.libraryFill
            border.color: root.colors.libraryBorder
            border.width: 1
            enabled: root.model.libraryEnabled
            opacity: enabled ? 1 : 0.5
            IconText { anchors.centerIn: parent; icon: root.icons.library }
            TapHandler { onTapped: root.model.openLibrary() }
        }
    }
}

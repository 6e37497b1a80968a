pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The body card's content: a spinner until the first state, the invitation
// when nothing is tracked, else the weight banner (the trend or the latest
// weighing, its change, the goal ring or the weigh-in count, the goal strip),
// the newest measurements and the newest progress photos. Every text,
// number and visibility rule is the holder's.
Item {
    id: root
    objectName: "bodyHomeCard"
    required property BodyHomeCardCubit cubit

    // The photo files are checked again whenever the card comes on screen.
    onVisibleChanged: if (visible) root.cubit.recheckPhotos()

    BusyIndicator {
        objectName: "bodySpinner"
        anchors.centerIn: parent
        visible: !root.cubit.isLoaded
        running: visible
        width: 24
        height: 24
    }

    Column {
        objectName: "bodyEmptyState"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: root.cubit.isLoaded && !root.cubit.hasData
        spacing: 12
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64; height: 64; radius: 32
            color: Qt.rgba(root.cubit.accent.r, root.cubit.accent.g, root.cubit.accent.b, 0.1)
            Text {
                anchors.centerIn: parent
                text: root.cubit.emptyIcon.glyph
                font.family: root.cubit.emptyIcon.family
                font.weight: root.cubit.emptyIcon.weight
                font.pixelSize: root.cubit.emptyIcon.size
                color: Qt.rgba(root.cubit.accent.r, root.cubit.accent.g, root.cubit.accent.b, 0.6)
                textFormat: Text.PlainText
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Translations.current.text("trackYourBody")
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 18 * ScreenScale.fontFactor
            font.bold: true
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Translations.current.text("weightMeasurementsPhotos")
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.4)
            font.pixelSize: 13 * ScreenScale.fontFactor
        }
    }

    Column {
        id: dataView
        objectName: "bodyDataView"
        visible: root.cubit.isLoaded && root.cubit.hasData
        anchors.fill: parent
        anchors.margins: 16 * ScreenScale.widthFactor
        anchors.topMargin: 20 * ScreenScale.heightFactor
        spacing: 0

        // The weight banner.
        Rectangle {
            objectName: "weightBanner"
            visible: root.cubit.showBanner
            width: parent.width
            height: visible ? bannerColumn.implicitHeight + 40 : 0
            radius: 20
            color: root.cubit.accent
            Column {
                id: bannerColumn
                x: 20; y: 20
                width: parent.width - 40
                spacing: 14
                RowLayout {
                    width: parent.width
                    spacing: 8
                    Column {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            objectName: "bannerLabel"
                            text: root.cubit.bannerLabel
                            textFormat: Text.PlainText
                            color: Qt.rgba(1, 1, 1, 0.65)
                            font.pixelSize: 10 * ScreenScale.fontFactor
                            font.weight: Font.DemiBold
                            font.letterSpacing: 1.2
                        }
                        Row {
                            spacing: 4
                            // Number and unit shrink together to fit, never grow.
                            scale: Math.min(1, parent.width / Math.max(1, implicitWidth))
                            transformOrigin: Item.BottomLeft
                            Text {
                                id: bigNumber
                                objectName: "bannerWeight"
                                text: root.cubit.weightText
                                textFormat: Text.PlainText
                                color: "white"
                                font.pixelSize: 40 * ScreenScale.fontFactor
                                font.bold: true
                            }
                            Text {
                                anchors.baseline: bigNumber.baseline
                                text: root.cubit.unitLabel
                                textFormat: Text.PlainText
                                color: Qt.rgba(1, 1, 1, 0.7)
                                font.pixelSize: 18 * ScreenScale.fontFactor
                            }
                        }
                        Row {
                            spacing: 8
                            Rectangle {
                                objectName: "changePill"
                                visible: root.cubit.showChangePill
                                width: pillRow.implicitWidth + 12
                                height: pillRow.implicitHeight + 6
                                radius: 8
                                color: Qt.rgba(0, 0, 0, 0.2)
                                Row {
                                    id: pillRow
                                    anchors.centerIn: parent
                                    spacing: 3
                                    Text {
                                        text: root.cubit.changeIcon.glyph
                                        font.family: root.cubit.changeIcon.family
                                        font.pixelSize: root.cubit.changeIcon.size
                                        color: "white"
                                        textFormat: Text.PlainText
                                    }
                                    Text {
                                        objectName: "changeText"
                                        text: root.cubit.changeText
                                        textFormat: Text.PlainText
                                        color: "white"
                                        font.pixelSize: 11 * ScreenScale.fontFactor
                                        font.weight: Font.DemiBold
                                    }
                                }
                            }
                            Text {
                                objectName: "scaleLine"
                                visible: root.cubit.scaleText !== ""
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.cubit.scaleText
                                textFormat: Text.PlainText
                                color: Qt.rgba(1, 1, 1, 0.6)
                                font.pixelSize: 11 * ScreenScale.fontFactor
                            }
                        }
                    }
                    ProgressRing {
                        objectName: "goalRing"
                        visible: root.cubit.showGoalRing
                        Layout.alignment: Qt.AlignVCenter
                        radius: (72 - 5) / 2
                        lineWidth: 5
                        value: root.cubit.goalProgress
                        trackColor: Qt.rgba(0, 0, 0, 0.15)
                        progressColor: "white"
                        Column {
                            anchors.centerIn: parent
                            Text {
                                objectName: "goalPercent"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: root.cubit.goalPercentText
                                textFormat: Text.PlainText
                                color: "white"
                                font.pixelSize: 16 * ScreenScale.fontFactor
                                font.bold: true
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: root.cubit.goalRingLabel
                                textFormat: Text.PlainText
                                color: Qt.rgba(1, 1, 1, 0.65)
                                font.pixelSize: 9 * ScreenScale.fontFactor
                            }
                        }
                    }
                    Rectangle {
                        objectName: "entryBadge"
                        visible: !root.cubit.showGoalRing
                        Layout.alignment: Qt.AlignVCenter
                        width: 64; height: 64; radius: 32
                        color: Qt.rgba(0, 0, 0, 0.15)
                        border.width: 2
                        border.color: Qt.rgba(1, 1, 1, 0.2)
                        Column {
                            anchors.centerIn: parent
                            Text {
                                objectName: "entryCount"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: root.cubit.entryCountText
                                textFormat: Text.PlainText
                                color: "white"
                                font.pixelSize: 20 * ScreenScale.fontFactor
                                font.bold: true
                            }
                            Text {
                                objectName: "entryLabel"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: root.cubit.entryLabel
                                textFormat: Text.PlainText
                                color: Qt.rgba(1, 1, 1, 0.65)
                                font.pixelSize: 9 * ScreenScale.fontFactor
                            }
                        }
                    }
                }
                Rectangle {
                    objectName: "goalStrip"
                    visible: root.cubit.showGoalRing
                    width: parent.width
                    height: visible ? stripRow.implicitHeight + 16 : 0
                    radius: 10
                    color: Qt.rgba(0, 0, 0, 0.15)
                    RowLayout {
                        id: stripRow
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        spacing: 6
                        Text {
                            text: root.cubit.flagIcon.glyph
                            font.family: root.cubit.flagIcon.family
                            font.pixelSize: root.cubit.flagIcon.size
                            color: "white"
                            textFormat: Text.PlainText
                        }
                        Text {
                            Layout.fillWidth: true
                            text: root.cubit.goalText
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: "white"
                            font.pixelSize: 11 * ScreenScale.fontFactor
                        }
                        Text {
                            objectName: "remainingText"
                            text: root.cubit.remainingText
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 11 * ScreenScale.fontFactor
                        }
                    }
                }
            }
        }

        Item { width: 1; height: 16 }
        Text {
            text: root.cubit.measurementsHeader
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.35)
            font.pixelSize: 10 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
            font.letterSpacing: 1.2
        }
        Item { width: 1; height: 8 }
        Row {
            id: chips
            objectName: "measurementChips"
            width: parent.width
            spacing: 6
            readonly property int count: root.cubit.measurementChips.length > 0 ? root.cubit.measurementChips.length : 3
            readonly property real chipWidth: (width - spacing * (count - 1)) / count
            Repeater {
                model: root.cubit.measurementChips
                Rectangle {
                    id: chip
                    required property var modelData
                    objectName: "measurementChip"
                    width: chips.chipWidth
                    height: chipColumn.implicitHeight + 16
                    radius: 10
                    color: Qt.rgba(1, 1, 1, 0.05)
                    border.width: 1
                    border.color: chip.modelData.border
                    Column {
                        id: chipColumn
                        x: 8; y: 8
                        width: parent.width - 16
                        spacing: 4
                        Row {
                            width: parent.width
                            spacing: 4
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 6; height: 6; radius: 3
                                color: chip.modelData.colour
                            }
                            Text {
                                width: parent.width - 10
                                text: chip.modelData.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: Qt.rgba(1, 1, 1, 0.5)
                                font.pixelSize: 10 * ScreenScale.fontFactor
                            }
                        }
                        Text {
                            text: chip.modelData.value
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 13 * ScreenScale.fontFactor
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
            Repeater {
                model: root.cubit.measurementChips.length > 0 ? [] : root.cubit.placeholderChips
                Rectangle {
                    id: placeholder
                    required property var modelData
                    objectName: "placeholderChip"
                    width: chips.chipWidth
                    height: placeholderColumn.implicitHeight + 16
                    radius: 10
                    color: Qt.rgba(1, 1, 1, 0.03)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.06)
                    Column {
                        id: placeholderColumn
                        x: 8; y: 8
                        spacing: 4
                        Row {
                            spacing: 4
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 6; height: 6; radius: 3
                                color: Qt.rgba(1, 1, 1, 0.12)
                            }
                            Text {
                                text: Translations.current.text(placeholder.modelData)
                                textFormat: Text.PlainText
                                color: Qt.rgba(1, 1, 1, 0.2)
                                font.pixelSize: 10 * ScreenScale.fontFactor
                            }
                        }
                        Text {
                            text: "--.-"
                            textFormat: Text.PlainText
                            color: Qt.rgba(1, 1, 1, 0.12)
                            font.pixelSize: 13 * ScreenScale.fontFactor
                        }
                    }
                }
            }
        }

        Item { width: 1; height: 16 }
        RowLayout {
            width: parent.width
            Text {
                text: root.cubit.photosHeader
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.35)
                font.pixelSize: 10 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
                font.letterSpacing: 1.2
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "photoCount"
                visible: text !== ""
                text: root.cubit.photoCountText
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.25)
                font.pixelSize: 10 * ScreenScale.fontFactor
            }
        }
        Item { width: 1; height: 8 }
        Row {
            objectName: "photoRow"
            spacing: 6
            Repeater {
                model: root.cubit.photoTiles
                Rectangle {
                    id: photo
                    required property var modelData
                    objectName: "photoTile"
                    width: 52; height: 68; radius: 10
                    color: "transparent"
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.08)
                    clip: true
                    Image {
                        anchors.fill: parent
                        anchors.margins: 1
                        source: photo.modelData
                        fillMode: Image.PreserveAspectCrop
                        sourceSize: Qt.size(104, 136)
                        asynchronous: true
                    }
                }
            }
            Repeater {
                model: root.cubit.photoTiles.length > 0 ? [] : root.cubit.placeholderPhotos
                Rectangle {
                    id: placeholderPhoto
                    required property var modelData
                    objectName: "placeholderPhoto"
                    width: 52; height: 68; radius: 10
                    color: Qt.rgba(1, 1, 1, 0.03)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.06)
                    Column {
                        anchors.centerIn: parent
                        spacing: 2
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: placeholderPhoto.modelData.icon.glyph
                            font.family: placeholderPhoto.modelData.icon.family
                            font.pixelSize: placeholderPhoto.modelData.icon.size
                            color: Qt.rgba(1, 1, 1, 0.12)
                            textFormat: Text.PlainText
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: Translations.current.text(placeholderPhoto.modelData.labelKey)
                            textFormat: Text.PlainText
                            color: Qt.rgba(1, 1, 1, 0.15)
                            font.pixelSize: 8 * ScreenScale.fontFactor
                        }
                    }
                }
            }
        }
    }
}

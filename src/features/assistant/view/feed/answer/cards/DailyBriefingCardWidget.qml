pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The daily briefing card: the header band with today's workout, the tiles
// of the week and of yesterday, then the adherence bar, the volume row, the
// injury banner, the body section, the streak and XP strip and the upcoming
// footer, each as its presenter says. It fades in while sliding up.
Item {
    id: root
    objectName: "dailyBriefingCard"
    required property DailyBriefingCardPresenter presenter

    readonly property real sideMargin: 12 * ScreenScale.widthFactor
    readonly property real padX: 14 * ScreenScale.widthFactor
    readonly property real padY: 14 * ScreenScale.heightFactor
    readonly property real gap: 8 * ScreenScale.heightFactor

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: panel.height
    opacity: 0
    transform: Translate { id: slide; y: root.presenter.entranceOffset * root.height }

    ParallelAnimation {
        running: true
        NumberAnimation {
            target: root; property: "opacity"; from: 0; to: 1
            duration: root.presenter.entranceDuration
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: slide; property: "y"; to: 0
            duration: root.presenter.entranceDuration
            easing.type: Easing.OutCubic
        }
    }

    // One statistic: icon and label, the value with its unit, a subtitle.
    component StatTile: Rectangle {
        id: tile
        required property var modelData
        required property int index
        property string namePrefix
        objectName: tile.namePrefix + "Tile" + tile.index
        height: tileColumn.implicitHeight + 20 * ScreenScale.heightFactor
        radius: 12 * ScreenScale.radiusFactor
        color: Qt.rgba(1, 1, 1, 0.05)

        Column {
            id: tileColumn
            x: 10 * ScreenScale.widthFactor
            y: 10 * ScreenScale.heightFactor
            width: tile.width - 20 * ScreenScale.widthFactor
            spacing: 4 * ScreenScale.heightFactor
            Row {
                width: parent.width
                spacing: 6 * ScreenScale.widthFactor
                CardIcon {
                    icon: tile.modelData.icon
                    color: tile.modelData.accent
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: tile.modelData.label
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.pixelSize: 11 * ScreenScale.fontFactor
                    elide: Text.ElideRight
                    width: parent.width - 20 * ScreenScale.widthFactor
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Row {
                spacing: 4 * ScreenScale.widthFactor
                Text {
                    id: valueText
                    objectName: tile.namePrefix + "Value" + tile.index
                    text: tile.modelData.value
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 20 * ScreenScale.fontFactor
                    font.weight: Font.Bold
                }
                Text {
                    objectName: tile.namePrefix + "Unit" + tile.index
                    anchors.baseline: valueText.baseline
                    text: tile.modelData.unit
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.5)
                    font.pixelSize: 11 * ScreenScale.fontFactor
                }
            }
            Text {
                objectName: tile.namePrefix + "Subtitle" + tile.index
                visible: tile.modelData.subtitle !== ""
                width: parent.width
                text: tile.modelData.subtitle
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: Qt.rgba(1, 1, 1, 0.5)
                font.pixelSize: 10 * ScreenScale.fontFactor
                elide: Text.ElideRight
            }
        }
    }

    // A small rounded box tinted with a colour, holding a column.
    component TintedBox: Rectangle {
        id: box
        property color tint: "#007AFF"
        property real borderShare: 0
        default property alias content: boxColumn.data
        width: parent ? parent.width : 0
        height: boxColumn.implicitHeight + 20 * ScreenScale.heightFactor
        radius: 10 * ScreenScale.radiusFactor
        color: Qt.rgba(box.tint.r, box.tint.g, box.tint.b, 0.12)
        border.width: box.borderShare > 0 ? 1 : 0
        border.color: Qt.rgba(box.tint.r, box.tint.g, box.tint.b, box.borderShare)
        Column {
            id: boxColumn
            x: 10 * ScreenScale.widthFactor
            y: 10 * ScreenScale.heightFactor
            width: box.width - 20 * ScreenScale.widthFactor
            spacing: 6 * ScreenScale.heightFactor
        }
    }

    // An icon and a one-line text in a colour, cut with an ellipsis.
    component IconLine: Row {
        id: iconLine
        property iconGlyph icon
        property color tint: "white"
        property string text
        property bool bold: false
        property string textName
        width: parent ? parent.width : 0
        spacing: 6 * ScreenScale.widthFactor
        CardIcon {
            id: lineIcon
            icon: iconLine.icon
            color: iconLine.tint
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: iconLine.textName
            width: iconLine.width - lineIcon.width - iconLine.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: iconLine.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            color: iconLine.tint
            font.pixelSize: 12 * ScreenScale.fontFactor
            font.weight: iconLine.bold ? Font.DemiBold : Font.Normal
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Rectangle {
        id: panel
        objectName: "cardPanel"
        x: root.sideMargin
        width: root.width - 2 * root.sideMargin
        height: (band.visible ? band.height : 0) + body.implicitHeight + 2 * root.padY
        radius: 16 * ScreenScale.radiusFactor
        color: Qt.rgba(0x2D / 255, 0x2D / 255, 0x68 / 255, 0.4)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)

        // The header band: rounded at the top corners only.
        Item {
            id: band
            objectName: "briefingHeader"
            visible: root.presenter.showHeader
            width: panel.width
            height: bandRow.implicitHeight + 2 * 12 * ScreenScale.heightFactor
            clip: true
            Rectangle {
                width: parent.width
                height: parent.height + radius
                radius: panel.radius
                readonly property color tint: root.presenter.headerTint
                color: Qt.rgba(tint.r, tint.g, tint.b, root.presenter.restDay ? 0.06 : 0.15)
            }
            Row {
                id: bandRow
                x: root.padX
                anchors.verticalCenter: parent.verticalCenter
                width: band.width - 2 * root.padX
                spacing: 10 * ScreenScale.widthFactor
                Rectangle {
                    id: badge
                    objectName: "briefingHeaderBadge"
                    readonly property color tint: root.presenter.headerTint
                    width: 36 * ScreenScale.radiusFactor
                    height: width
                    radius: 10 * ScreenScale.radiusFactor
                    color: Qt.rgba(tint.r, tint.g, tint.b, root.presenter.restDay ? 0.1 : 0.2)
                    anchors.verticalCenter: parent.verticalCenter
                    CardIcon {
                        objectName: "briefingHeaderIcon"
                        anchors.centerIn: parent
                        icon: root.presenter.headerIcon
                        color: root.presenter.headerIconColor
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: bandRow.width - badge.width - bandRow.spacing
                    Text {
                        objectName: "briefingHeaderLabel"
                        width: parent.width
                        text: root.presenter.headerLabel
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        color: Qt.rgba(1, 1, 1, 0.54)
                        font.pixelSize: 11 * ScreenScale.fontFactor
                    }
                    Text {
                        objectName: "briefingHeaderText"
                        width: parent.width
                        text: root.presenter.headerText
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        color: "white"
                        font.pixelSize: 15 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                    }
                }
            }
        }

        Column {
            id: body
            x: root.padX
            y: (band.visible ? band.height : 0) + root.padY
            width: panel.width - 2 * root.padX
            spacing: root.gap

            Row {
                id: firstRow
                objectName: "briefingFirstRow"
                width: parent.width
                spacing: 8 * ScreenScale.widthFactor
                Repeater {
                    model: root.presenter.firstRow
                    StatTile {
                        namePrefix: "briefingFirst"
                        width: (firstRow.width - firstRow.spacing) / 2
                    }
                }
            }

            // Always there; one tile takes the left half, none leaves it empty.
            Row {
                id: secondRow
                objectName: "briefingSecondRow"
                width: parent.width
                spacing: 8 * ScreenScale.widthFactor
                Repeater {
                    model: root.presenter.secondRow
                    StatTile {
                        namePrefix: "briefingSecond"
                        width: (secondRow.width - secondRow.spacing) / 2
                    }
                }
            }

            TintedBox {
                objectName: "briefingAdherence"
                visible: root.presenter.showAdherence
                tint: root.presenter.adherenceColor
                Item {
                    width: parent.width
                    height: Math.max(adherenceLine.implicitHeight, adherencePercent.implicitHeight)
                    IconLine {
                        id: adherenceLine
                        anchors.left: parent.left
                        width: parent.width - adherencePercent.implicitWidth - 8 * ScreenScale.widthFactor
                        icon: root.presenter.adherenceIcon
                        tint: "white"
                        text: root.presenter.adherenceText
                        textName: "briefingAdherenceText"
                    }
                    Text {
                        id: adherencePercent
                        objectName: "briefingAdherencePercent"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.presenter.adherencePercent
                        textFormat: Text.PlainText
                        color: root.presenter.adherenceColor
                        font.pixelSize: 13 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                    }
                }
                CardBar {
                    objectName: "briefingAdherenceBar"
                    width: parent.width
                    barHeight: 5
                    fraction: root.presenter.adherenceFraction
                    tint: root.presenter.adherenceColor
                }
            }

            TintedBox {
                objectName: "briefingVolume"
                visible: root.presenter.showVolume
                tint: "#007AFF"
                Item {
                    width: parent.width
                    height: Math.max(volumeLine.implicitHeight, volumeChange.implicitHeight)
                    IconLine {
                        id: volumeLine
                        anchors.left: parent.left
                        width: parent.width - (volumeChange.visible ? volumeChange.implicitWidth + 8 * ScreenScale.widthFactor : 0)
                        icon: root.presenter.volumeIcon
                        tint: "white"
                        text: root.presenter.volumeText
                        textName: "briefingVolumeText"
                    }
                    Row {
                        id: volumeChange
                        objectName: "briefingVolumeChange"
                        visible: root.presenter.showVolumeChange
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2 * ScreenScale.widthFactor
                        CardIcon {
                            objectName: "briefingVolumeArrow"
                            icon: root.presenter.volumeChangeIcon
                            color: root.presenter.volumeChangeColor
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            objectName: "briefingVolumeChangeText"
                            text: root.presenter.volumeChangeText
                            textFormat: Text.PlainText
                            color: root.presenter.volumeChangeColor
                            font.pixelSize: 12 * ScreenScale.fontFactor
                            font.weight: Font.Bold
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }

            TintedBox {
                objectName: "briefingInjuries"
                visible: root.presenter.showInjuries
                tint: "#FFC107"
                borderShare: 0.4
                IconLine {
                    icon: root.presenter.injuryIcon
                    tint: "#FFC107"
                    text: root.presenter.injuryText
                    textName: "briefingInjuryText"
                }
            }

            TintedBox {
                objectName: "briefingBody"
                visible: root.presenter.showBody
                tint: "#007AFF"
                Repeater {
                    model: root.presenter.bodyLines
                    IconLine {
                        required property var modelData
                        required property int index
                        objectName: "briefingBodyLine" + index
                        icon: modelData.icon
                        tint: modelData.color
                        text: modelData.text
                        textName: "briefingBodyLineText" + index
                    }
                }
            }

            TintedBox {
                objectName: "briefingStrip"
                visible: root.presenter.showStrip
                tint: "#007AFF"
                Item {
                    width: parent.width
                    height: Math.max(stripStreak.implicitHeight, stripXp.implicitHeight)
                    IconLine {
                        id: stripStreak
                        objectName: "briefingStripStreak"
                        visible: root.presenter.showStripStreak
                        anchors.left: parent.left
                        width: parent.width / 2
                        icon: root.presenter.stripStreakIcon
                        tint: "#FF9800"
                        bold: true
                        text: root.presenter.stripStreakText
                        textName: "briefingStripStreakText"
                    }
                    Row {
                        id: stripXp
                        objectName: "briefingStripXp"
                        visible: root.presenter.showStripXp
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6 * ScreenScale.widthFactor
                        CardIcon {
                            icon: root.presenter.stripXpIcon
                            color: "#007AFF"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            objectName: "briefingStripXpText"
                            text: root.presenter.stripXpText
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 12 * ScreenScale.fontFactor
                            font.weight: Font.DemiBold
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }

            TintedBox {
                objectName: "briefingUpcoming"
                visible: root.presenter.showUpcoming
                tint: "#007AFF"
                Repeater {
                    model: root.presenter.upcomingLines
                    IconLine {
                        required property var modelData
                        required property int index
                        objectName: "briefingUpcomingLine" + index
                        icon: modelData.icon
                        tint: modelData.color
                        text: modelData.text
                        textName: "briefingUpcomingLineText" + index
                    }
                }
            }
        }
    }
}

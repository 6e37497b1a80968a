import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The eating styles: nine tiles under three headers; the selected tile opens
// its section (the eating window, the fasting days and low-calorie target, or
// the calorie cycling amounts) below it. Save floats over the list. 350 ms
// after a selection the holder asks for the open section to come into view.
Rectangle {
    id: root
    objectName: "eatingStyleSelectionPage"
    required property EatingStyleSelectionCubit cubit
    color: AppTheme.background

    Text {
        id: title
        objectName: "eatingStyleTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14 * ScreenScale.heightFactor
        text: root.cubit.title
        textFormat: Text.PlainText
        color: AppTheme.onSurface
        font.bold: true
        font.pixelSize: 18 * ScreenScale.fontFactor
    }

    Flickable {
        id: scroller
        objectName: "eatingStyleList"
        anchors.top: title.bottom
        anchors.topMargin: 14 * ScreenScale.heightFactor
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: tiles.implicitHeight + 140 * ScreenScale.heightFactor
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        NumberAnimation {
            id: scrollMove
            target: scroller
            property: "contentY"
            duration: 300
            easing.type: Easing.InOutQuad
        }
        Connections {
            target: root.cubit
            function onScrollToSection(key) {
                for (let i = 0; i < tileRepeater.count; ++i) {
                    const tile = tileRepeater.itemAt(i)
                    if (!tile || tile.sectionKey !== key || !tile.sectionArea) continue
                    const y = tile.y + tile.sectionArea.y - scroller.height * 0.3
                    scrollMove.to = Math.max(0, Math.min(y, scroller.contentHeight - scroller.height))
                    scrollMove.restart()
                    return
                }
            }
        }

        Column {
            id: tiles
            x: 16 * ScreenScale.widthFactor
            width: parent.width - 32 * ScreenScale.widthFactor
            spacing: 10 * ScreenScale.heightFactor
            Repeater {
                id: tileRepeater
                model: root.cubit.tiles
                delegate: Column {
                    id: tile
                    required property int index
                    required property int style
                    required property string name
                    required property string description
                    required property var icon
                    required property string header
                    required property bool selected
                    required property string badge
                    required property string sectionKey
                    readonly property Item sectionArea: sectionLoader
                    width: tiles.width
                    spacing: 8 * ScreenScale.heightFactor

                    Text {
                        objectName: "eatingStyleHeader"
                        visible: tile.header !== ""
                        topPadding: 10 * ScreenScale.heightFactor
                        text: tile.header
                        textFormat: Text.PlainText
                        color: AppTheme.onSurface
                        opacity: 0.5
                        font.pixelSize: 12 * ScreenScale.fontFactor
                        font.letterSpacing: 1
                    }
                    Rectangle {
                        objectName: "eatingStyleTile_" + tile.style
                        width: parent.width
                        implicitHeight: tileRow.implicitHeight + 24 * ScreenScale.heightFactor
                        radius: 16 * ScreenScale.radiusFactor
                        color: ColorShades.lighten(AppTheme.background, 0.06)
                        border.width: tile.selected ? 2 : 0
                        border.color: AppTheme.primary
                        Behavior on border.width { NumberAnimation { duration: 200 } }
                        RowLayout {
                            id: tileRow
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.leftMargin: 12 * ScreenScale.widthFactor
                            anchors.rightMargin: 12 * ScreenScale.widthFactor
                            spacing: 12 * ScreenScale.widthFactor
                            Rectangle {
                                Layout.preferredWidth: 40 * ScreenScale.widthFactor
                                Layout.preferredHeight: 40 * ScreenScale.widthFactor
                                radius: 10 * ScreenScale.radiusFactor
                                color: AppTheme.background
                                Text {
                                    anchors.centerIn: parent
                                    text: tile.icon.glyph
                                    font.family: tile.icon.family
                                    font.pixelSize: 22 * ScreenScale.fontFactor
                                    color: tile.selected ? AppTheme.primary : AppTheme.onSurface
                                    textFormat: Text.PlainText
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2 * ScreenScale.heightFactor
                                RowLayout {
                                    spacing: 6 * ScreenScale.widthFactor
                                    Text {
                                        objectName: "eatingStyleName"
                                        text: tile.name
                                        textFormat: Text.PlainText
                                        color: AppTheme.onSurface
                                        font.bold: true
                                        font.pixelSize: 15 * ScreenScale.fontFactor
                                    }
                                    Rectangle {
                                        objectName: "eatingStyleBadge"
                                        visible: tile.badge !== ""
                                        implicitWidth: badgeText.implicitWidth + 12 * ScreenScale.widthFactor
                                        implicitHeight: badgeText.implicitHeight + 4 * ScreenScale.heightFactor
                                        radius: height / 2
                                        color: AppTheme.primary
                                        Text {
                                            id: badgeText
                                            anchors.centerIn: parent
                                            text: tile.badge
                                            textFormat: Text.PlainText
                                            color: AppTheme.onPrimary
                                            font.pixelSize: 10 * ScreenScale.fontFactor
                                            font.bold: true
                                        }
                                    }
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: tile.description
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    color: AppTheme.onSurface
                                    opacity: 0.6
                                    font.pixelSize: 12 * ScreenScale.fontFactor
                                }
                            }
                            Text {
                                objectName: "eatingStyleCheck"
                                visible: tile.selected
                                text: "\ue86c"
                                font.family: "Material Icons"
                                font.pixelSize: 22 * ScreenScale.fontFactor
                                color: AppTheme.primary
                                textFormat: Text.PlainText
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.cubit.selectStyle(tile.style)
                        }
                    }
                    Loader {
                        id: sectionLoader
                        objectName: "eatingStyleSection_" + tile.sectionKey
                        width: parent.width
                        active: tile.sectionKey !== ""
                        visible: active
                        sourceComponent: tile.sectionKey === "window" ? windowSection
                                       : tile.sectionKey === "days" ? daysSection
                                       : tile.sectionKey === "cycling" ? cyclingSection : null
                    }
                }
            }
        }
    }

    ActionButton {
        objectName: "eatingStyleSave"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30 * ScreenScale.heightFactor
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 32 * ScreenScale.widthFactor
        title: root.cubit.saveTitle
        onClicked: root.cubit.save()
    }

    Component {
        id: windowSection
        Rectangle {
            objectName: "eatingWindowSection"
            implicitHeight: windowColumn.implicitHeight + 32 * ScreenScale.heightFactor
            radius: 16 * ScreenScale.radiusFactor
            color: ColorShades.lighten(AppTheme.background, 0.06)
            ColumnLayout {
                id: windowColumn
                x: 16 * ScreenScale.widthFactor
                y: 16 * ScreenScale.heightFactor
                width: parent.width - 32 * ScreenScale.widthFactor
                spacing: 10 * ScreenScale.heightFactor
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        text: "\ue8b5"
                        font.family: "Material Icons"
                        font.pixelSize: 18 * ScreenScale.fontFactor
                        color: AppTheme.primary
                        textFormat: Text.PlainText
                    }
                    Text {
                        Layout.fillWidth: true
                        text: Translations.current.text("eating_window")
                        textFormat: Text.PlainText
                        color: AppTheme.onSurface
                        font.bold: true
                        font.pixelSize: 15 * ScreenScale.fontFactor
                    }
                    Text {
                        objectName: "eatingWindowDuration"
                        text: root.cubit.durationText
                        textFormat: Text.PlainText
                        color: AppTheme.primary
                        font.pixelSize: 13 * ScreenScale.fontFactor
                    }
                }
                Item {
                    id: bar
                    objectName: "eatingWindowTimeline"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 28 * ScreenScale.heightFactor
                    Rectangle {
                        anchors.fill: parent
                        radius: 8 * ScreenScale.radiusFactor
                        color: AppTheme.background
                    }
                    Repeater {
                        model: root.cubit.timeline
                        delegate: Rectangle {
                            id: block
                            required property var modelData
                            required property int index
                            objectName: "timelineBlock_" + index
                            readonly property bool mirrored: root.LayoutMirroring.enabled
                            x: (mirrored ? 1 - block.modelData.end : block.modelData.start) * bar.width
                            width: (block.modelData.end - block.modelData.start) * bar.width
                            height: bar.height
                            radius: 8 * ScreenScale.radiusFactor
                            color: AppTheme.primary
                            Text {
                                visible: block.modelData.showsIcon
                                anchors.centerIn: parent
                                text: "\ue56c"
                                font.family: "Material Icons"
                                font.pixelSize: 14 * ScreenScale.fontFactor
                                color: AppTheme.onPrimary
                                textFormat: Text.PlainText
                            }
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Repeater {
                        model: root.cubit.hourLabels
                        delegate: Text {
                            required property string modelData
                            required property int index
                            Layout.fillWidth: true
                            horizontalAlignment: index === 0 ? Text.AlignLeft : index === 4 ? Text.AlignRight : Text.AlignHCenter
                            text: modelData
                            textFormat: Text.PlainText
                            color: AppTheme.onSurface
                            opacity: 0.5
                            font.pixelSize: 10 * ScreenScale.fontFactor
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10 * ScreenScale.widthFactor
                    Repeater {
                        model: [
                            { name: "windowStart", label: Translations.current.text("eating_window_start"), time: root.cubit.windowStartText, start: true },
                            { name: "windowEnd", label: Translations.current.text("eating_window_end"), time: root.cubit.windowEndText, start: false }
                        ]
                        delegate: Rectangle {
                            id: timeTile
                            required property var modelData
                            objectName: modelData.name
                            Layout.fillWidth: true
                            implicitHeight: timeColumn.implicitHeight + 20 * ScreenScale.heightFactor
                            radius: 12 * ScreenScale.radiusFactor
                            color: AppTheme.background
                            Column {
                                id: timeColumn
                                anchors.centerIn: parent
                                spacing: 4 * ScreenScale.heightFactor
                                Text {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: timeTile.modelData.label
                                    textFormat: Text.PlainText
                                    color: AppTheme.onSurface
                                    opacity: 0.6
                                    font.pixelSize: 12 * ScreenScale.fontFactor
                                }
                                Row {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    spacing: 4 * ScreenScale.widthFactor
                                    Text {
                                        text: "\ue192"
                                        font.family: "Material Icons"
                                        font.pixelSize: 16 * ScreenScale.fontFactor
                                        color: AppTheme.primary
                                        textFormat: Text.PlainText
                                    }
                                    Text {
                                        objectName: "timeTileText"
                                        text: timeTile.modelData.time
                                        textFormat: Text.PlainText
                                        color: AppTheme.onSurface
                                        font.bold: true
                                        font.pixelSize: 16 * ScreenScale.fontFactor
                                    }
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: timeTile.modelData.start ? root.cubit.pickStart() : root.cubit.pickEnd()
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: daysSection
        Rectangle {
            objectName: "fastingDaysSection"
            implicitHeight: daysColumn.implicitHeight + 32 * ScreenScale.heightFactor
            radius: 16 * ScreenScale.radiusFactor
            color: ColorShades.lighten(AppTheme.background, 0.06)
            ColumnLayout {
                id: daysColumn
                x: 16 * ScreenScale.widthFactor
                y: 16 * ScreenScale.heightFactor
                width: parent.width - 32 * ScreenScale.widthFactor
                spacing: 10 * ScreenScale.heightFactor
                RowLayout {
                    visible: root.cubit.showsDayChips
                    Text {
                        text: "\ue916"
                        font.family: "Material Icons"
                        font.pixelSize: 18 * ScreenScale.fontFactor
                        color: AppTheme.primary
                        textFormat: Text.PlainText
                    }
                    Text {
                        text: Translations.current.text("fasting_days")
                        textFormat: Text.PlainText
                        color: AppTheme.onSurface
                        font.bold: true
                        font.pixelSize: 15 * ScreenScale.fontFactor
                    }
                }
                RowLayout {
                    visible: root.cubit.showsDayChips
                    Layout.fillWidth: true
                    spacing: 6 * ScreenScale.widthFactor
                    Repeater {
                        model: root.cubit.dayChips
                        delegate: Rectangle {
                            id: chip
                            required property var modelData
                            objectName: "dayChip_" + modelData.day
                            Layout.fillWidth: true
                            implicitHeight: 38 * ScreenScale.heightFactor
                            radius: 10 * ScreenScale.radiusFactor
                            color: chip.modelData.selected ? AppTheme.primary : AppTheme.background
                            Text {
                                anchors.centerIn: parent
                                text: chip.modelData.letter
                                textFormat: Text.PlainText
                                color: chip.modelData.selected ? AppTheme.onPrimary : AppTheme.onSurface
                                font.bold: true
                                font.pixelSize: 14 * ScreenScale.fontFactor
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: root.cubit.toggleDay(chip.modelData.day)
                            }
                        }
                    }
                }
                RowLayout {
                    visible: root.cubit.showsLowCalTarget
                    Text {
                        visible: root.cubit.lowCalTargetIsHeading
                        text: "\ue916"
                        font.family: "Material Icons"
                        font.pixelSize: 18 * ScreenScale.fontFactor
                        color: AppTheme.primary
                        textFormat: Text.PlainText
                    }
                    Text {
                        text: Translations.current.text("low_cal_day_target")
                        textFormat: Text.PlainText
                        color: AppTheme.onSurface
                        font.bold: root.cubit.lowCalTargetIsHeading
                        font.pixelSize: (root.cubit.lowCalTargetIsHeading ? 15 : 13) * ScreenScale.fontFactor
                    }
                }
                CalorieInputRow {
                    objectName: "lowCalTargetRow"
                    visible: root.cubit.showsLowCalTarget
                    Layout.fillWidth: true
                    controller: root.cubit.lowCalController
                    suffix: Translations.current.text("kcal")
                    onEdited: (text) => root.cubit.lowCalTargetEdited(text)
                }
            }
        }
    }

    Component {
        id: cyclingSection
        Rectangle {
            objectName: "calorieCyclingSection"
            implicitHeight: cyclingColumn.implicitHeight + 32 * ScreenScale.heightFactor
            radius: 16 * ScreenScale.radiusFactor
            color: ColorShades.lighten(AppTheme.background, 0.06)
            ColumnLayout {
                id: cyclingColumn
                x: 16 * ScreenScale.widthFactor
                y: 16 * ScreenScale.heightFactor
                width: parent.width - 32 * ScreenScale.widthFactor
                spacing: 10 * ScreenScale.heightFactor
                RowLayout {
                    Text {
                        text: "\ue8e5"
                        font.family: "Material Icons"
                        font.pixelSize: 18 * ScreenScale.fontFactor
                        color: AppTheme.primary
                        textFormat: Text.PlainText
                    }
                    Text {
                        text: Translations.current.text("surplus_on_workout_days")
                        textFormat: Text.PlainText
                        color: AppTheme.onSurface
                        font.bold: true
                        font.pixelSize: 15 * ScreenScale.fontFactor
                    }
                }
                CalorieInputRow {
                    objectName: "surplusRow"
                    Layout.fillWidth: true
                    controller: root.cubit.surplusController
                    prefix: "+"
                    suffix: Translations.current.text("kcal")
                    onEdited: (text) => root.cubit.surplusEdited(text)
                }
                RowLayout {
                    Text {
                        text: "\ue8e3"
                        font.family: "Material Icons"
                        font.pixelSize: 18 * ScreenScale.fontFactor
                        color: AppTheme.error
                        textFormat: Text.PlainText
                    }
                    Text {
                        text: Translations.current.text("deficit_on_rest_days")
                        textFormat: Text.PlainText
                        color: AppTheme.onSurface
                        font.bold: true
                        font.pixelSize: 15 * ScreenScale.fontFactor
                    }
                }
                CalorieInputRow {
                    objectName: "deficitRow"
                    Layout.fillWidth: true
                    controller: root.cubit.deficitController
                    prefix: "-"
                    suffix: Translations.current.text("kcal")
                    onEdited: (text) => root.cubit.deficitEdited(text)
                }
            }
        }
    }
}

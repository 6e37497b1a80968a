import QtQuick
import QtQuick.Layouts
import Korvella

// The personal-record bar: a yellow floating bar at the top of the screen
// with the record card (captured for sharing), the share button and a grip.
// It slides in over a second, stays until swiped away vertically, then slides
// out and tells its holder. Everything it shows comes from the holder.
Item {
    id: root
    objectName: "personalRecordBar"
    required property PersonalRecordBarController controller
    // The height of the area the bar slides over (the screen's).
    property real screenHeight: parent ? parent.height : 0

    readonly property real margin: 10 * ScreenScale.widthFactor
    readonly property real restY: root.margin
    readonly property real hiddenY: -bar.height - root.margin
    property bool leaving: false

    width: parent ? parent.width : 0
    height: bar.height + 2 * root.margin

    Rectangle {
        id: bar
        objectName: "personalRecordBarBox"
        x: root.margin
        y: root.hiddenY
        width: root.width - 2 * root.margin
        height: column.implicitHeight + 32 * ScreenScale.heightFactor
        radius: 20 * ScreenScale.radiusFactor
        color: root.controller.barColor

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 16 * ScreenScale.widthFactor
            spacing: 0

            Rectangle {
                id: card
                objectName: "personalRecordCard"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 0.85 * root.width
                Layout.preferredHeight: 0.85 * root.width
                radius: 20 * ScreenScale.radiusFactor
                color: root.controller.cardColor
                border.width: 1
                border.color: root.controller.cardBorderColor

                Text {
                    objectName: "personalRecordMedal"
                    anchors.centerIn: parent
                    text: root.controller.medalIcon.glyph
                    font.family: root.controller.medalIcon.family
                    font.weight: root.controller.medalIcon.weight
                    font.pixelSize: root.controller.medalIcon.size * ScreenScale.fontFactor
                    color: root.controller.medalColor
                }
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 20 * ScreenScale.widthFactor
                    spacing: 0
                    Text {
                        id: trophy
                        objectName: "personalRecordTrophy"
                        Layout.alignment: Qt.AlignHCenter
                        text: root.controller.trophyIcon.glyph
                        font.family: root.controller.trophyIcon.family
                        font.weight: root.controller.trophyIcon.weight
                        font.pixelSize: root.controller.trophyIcon.size * ScreenScale.fontFactor
                        color: root.controller.deepColor
                        // Shakes without end.
                        SequentialAnimation on rotation {
                            loops: Animation.Infinite
                            NumberAnimation { to: 12; duration: 120 }
                            NumberAnimation { to: -12; duration: 240 }
                            NumberAnimation { to: 0; duration: 120 }
                            PauseAnimation { duration: 600 }
                        }
                    }
                    Item { Layout.preferredHeight: 10 * ScreenScale.heightFactor }
                    Text {
                        objectName: "personalRecordTitle"
                        Layout.fillWidth: true
                        text: root.controller.title
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: 22 * ScreenScale.fontFactor
                        font.bold: true
                        color: root.controller.deepColor
                    }
                    Text {
                        objectName: "personalRecordSubtitle"
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: root.controller.subtitle
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                        font.bold: true
                        color: root.controller.deepColor
                    }
                    Item { Layout.fillHeight: true }
                    Text {
                        objectName: "personalRecordExercise"
                        Layout.fillWidth: true
                        text: root.controller.exerciseName
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: 22 * ScreenScale.fontFactor
                        font.weight: Font.Black
                        color: root.controller.deepColor
                    }
                    // The delegate reads this file's ids, which this qmllint cannot follow into it.
                    // qmllint disable unqualified
                    Repeater {
                        model: root.controller.rows
                        delegate: RowLayout {
                            id: recordRow
                            required property var modelData
                            required property int index
                            objectName: "personalRecordRow" + recordRow.index
                            Layout.alignment: Qt.AlignHCenter
                            spacing: 5 * ScreenScale.widthFactor
                            Text {
                                text: root.controller.rowTrophyIcon.glyph
                                font.family: root.controller.rowTrophyIcon.family
                                font.weight: root.controller.rowTrophyIcon.weight
                                font.pixelSize: root.controller.rowTrophyIcon.size * ScreenScale.fontFactor
                                color: root.controller.deepColor
                            }
                            Text {
                                objectName: "personalRecordRowLabel"
                                text: recordRow.modelData.label
                                textFormat: Text.PlainText
                                font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                                font.bold: true
                                color: root.controller.deepColor
                            }
                            Text {
                                objectName: "personalRecordRowValue"
                                text: recordRow.modelData.value
                                textFormat: Text.PlainText
                                font.pixelSize: 12 * ScreenScale.fontFactor
                                font.bold: true
                                color: root.controller.deepColor
                            }
                        }
                    }
                    Item { Layout.fillHeight: true }
                    KorvellaLogo {
                        Layout.topMargin: 10 * ScreenScale.heightFactor
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredHeight: 20 * ScreenScale.heightFactor
                        Layout.preferredWidth: implicitHeight > 0 ? implicitWidth * Layout.preferredHeight / implicitHeight : 0
                        color: root.controller.deepColor
                    }
                }
            }
            Item { Layout.preferredHeight: 10 * ScreenScale.heightFactor }
            ActionButton {
                objectName: "personalRecordShare"
                Layout.fillWidth: true
                title: root.controller.shareTitle
                color: root.controller.buttonColor
                onClicked: root.controller.share(card, root)
            }
            Item { Layout.preferredHeight: 15 * ScreenScale.heightFactor }
            Rectangle {
                objectName: "personalRecordGrip"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 40 * ScreenScale.widthFactor
                Layout.preferredHeight: 5 * ScreenScale.heightFactor
                radius: 10 * ScreenScale.radiusFactor
                color: root.controller.gripColor
            }
        }

        // Swiped away vertically: a drag of a quarter of the bar, or a flick.
        DragHandler {
            id: drag
            target: null
            xAxis.enabled: false
            onActiveChanged: {
                if (drag.active || root.leaving) return
                const moved = drag.translation.y
                if (Math.abs(moved) > bar.height / 4 || Math.abs(drag.centroid.velocity.y) > 800) root.leave()
                else settle.restart()
            }
            onTranslationChanged: if (drag.active && !root.leaving) bar.y = root.restY + drag.translation.y
        }
    }

    function leave() {
        root.leaving = true
        slideIn.stop()
        settle.stop()
        slideOut.restart()
    }

    NumberAnimation {
        id: slideIn
        target: bar; property: "y"
        from: root.hiddenY; to: root.restY
        duration: 1000; easing.type: Easing.OutCirc
    }
    NumberAnimation {
        id: settle
        target: bar; property: "y"
        to: root.restY
        duration: 200; easing.type: Easing.OutCirc
    }
    NumberAnimation {
        id: slideOut
        target: bar; property: "y"
        to: bar.y < root.restY ? root.hiddenY : root.screenHeight
        duration: 1000; easing.type: Easing.OutCirc
        onFinished: root.controller.dismiss()
    }
    Component.onCompleted: slideIn.start()
}

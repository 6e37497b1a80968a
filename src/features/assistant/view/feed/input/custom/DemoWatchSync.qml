import QtQuick
import Korvella

// The tour's watch step: the watch with its sample set entry, then the
// sync panel and the three watch features, and room for Continue.
Item {
    id: root
    objectName: "demoWatchSync"

    required property DemoWatchSyncModel model

    width: root.parent ? root.parent.width : 0
    implicitHeight: content.implicitHeight + root.model.bottomSpace * ScreenScale.heightFactor
    height: implicitHeight

    Column {
        id: content
        width: root.width - 40 * ScreenScale.widthFactor
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24 * ScreenScale.heightFactor

        Item {
            id: watch
            objectName: "demoWatch"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260 * ScreenScale.widthFactor
            height: 250 * ScreenScale.heightFactor
            scale: 0.8
            NumberAnimation on scale {
                from: 0.8
                to: 1
                duration: 600
                easing.type: Easing.OutBack
            }
            Rectangle {
                anchors.centerIn: parent
                width: 230 * ScreenScale.widthFactor
                height: 240 * ScreenScale.heightFactor
                radius: 48 * ScreenScale.radiusFactor
                color: root.model.caseColor
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    gradient: Gradient {
                        GradientStop { position: 0; color: root.model.sheen }
                        GradientStop { position: 0.5; color: root.model.sheenEnd }
                    }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 215 * ScreenScale.widthFactor
                    height: 225 * ScreenScale.heightFactor
                    radius: 40 * ScreenScale.radiusFactor
                    color: root.model.screenColor
                    clip: true
                    WatchSetEntrySampleView {
                        anchors.fill: parent
                        model: root.model
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        gradient: Gradient {
                            GradientStop { position: 0; color: root.model.faintSheen }
                            GradientStop { position: 0.4; color: root.model.sheenEnd }
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "watchFeatureCard"
            width: parent.width
            height: card.implicitHeight + 32 * ScreenScale.heightFactor
            radius: 20 * ScreenScale.radiusFactor
            color: root.model.cardFill
            border.width: 1
            border.color: root.model.cardBorder

            Column {
                id: card
                anchors.centerIn: parent
                width: parent.width - 32 * ScreenScale.widthFactor
                spacing: 12 * ScreenScale.heightFactor

                Item {
                    width: parent.width
                    height: syncTitle.implicitHeight
                    Text {
                        id: syncTitle
                        anchors.left: parent.left
                        text: root.model.syncTitle
                        textFormat: Text.PlainText
                        color: root.model.textColor
                        font.pixelSize: 15 * ScreenScale.fontFactor
                        font.weight: Font.DemiBold
                    }
                    Text {
                        objectName: "watchSyncCount"
                        anchors.right: parent.right
                        text: root.model.syncCount
                        textFormat: Text.PlainText
                        color: root.model.accent
                        font.pixelSize: 15 * ScreenScale.fontFactor
                        font.weight: Font.DemiBold
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 4 * ScreenScale.heightFactor
                    radius: height / 2
                    color: root.model.barTrack
                    Rectangle {
                        objectName: "watchSyncBar"
                        // Mirrored with the layout, so the bar grows from the reading side.
                        anchors.left: parent.left
                        height: parent.height
                        radius: parent.radius
                        width: parent.width * root.model.syncFraction
                        color: root.model.accent
                        Behavior on width { NumberAnimation { duration: 300 } }
                    }
                }
                Repeater {
                    model: root.model.features
                    delegate: Row {
                        required property var modelData
                        width: card.width
                        spacing: 12 * ScreenScale.widthFactor
                        Rectangle {
                            width: 32 * ScreenScale.widthFactor
                            height: width
                            radius: 8 * ScreenScale.radiusFactor
                            color: modelData.square
                            Text {
                                anchors.centerIn: parent
                                text: modelData.icon.glyph
                                font.family: modelData.icon.family
                                font.pixelSize: modelData.icon.size * ScreenScale.fontFactor
                                color: modelData.iconColor
                            }
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: card.width - 32 * ScreenScale.widthFactor - 2 * parent.spacing - checkMark.width
                            text: modelData.label
                            textFormat: Text.PlainText
                            color: modelData.labelColor
                            font.pixelSize: 14 * ScreenScale.fontFactor
                            font.weight: modelData.bold ? Font.DemiBold : Font.Normal
                            elide: Text.ElideRight
                        }
                        Text {
                            id: checkMark
                            anchors.verticalCenter: parent.verticalCenter
                            visible: modelData.checked
                            text: root.model.checkCircleIcon.glyph
                            font.family: root.model.checkCircleIcon.family
                            font.pixelSize: root.model.checkCircleIcon.size * ScreenScale.fontFactor
                            color: root.model.accent
                        }
                    }
                }
            }
        }
    }
}

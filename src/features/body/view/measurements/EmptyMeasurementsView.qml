pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// Shown while no measurement type is tracked: an invitation and the three
// presets, each of which tracks a set of types with one tap, and the link to
// choose the types by hand.
Item {
    id: root
    required property MeasurementsPageModel model

    component Rise: Item {
        id: rise
        required property int delay
        default property alias content: holder.data
        implicitWidth: holder.childrenRect.width
        implicitHeight: holder.childrenRect.height
        Item {
            id: holder
            width: rise.width; height: childrenRect.height
            opacity: 0; y: 20 * ScreenScale.heightFactor
        }
        SequentialAnimation {
            running: true
            PauseAnimation { duration: rise.delay }
            ParallelAnimation {
                NumberAnimation { target: holder; property: "opacity"; to: 1; duration: 400; easing.type: Easing.OutCubic }
                NumberAnimation { target: holder; property: "y"; to: 0; duration: 400; easing.type: Easing.OutCubic }
            }
        }
    }

    Column {
        anchors.left: parent.left; anchors.right: parent.right
        anchors.leftMargin: 20 * ScreenScale.widthFactor
        anchors.rightMargin: 20 * ScreenScale.widthFactor
        y: 150 * ScreenScale.heightFactor
        spacing: 14 * ScreenScale.heightFactor
        Rise {
            delay: 0
            width: parent.width
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72 * ScreenScale.widthFactor; height: width; radius: width / 2
                color: Qt.rgba(0, 0.478, 1, 0.1)
                Text { anchors.centerIn: parent; text: "\uf546"; font.family: "Font Awesome 6 Free"; font.weight: 900; color: Qt.rgba(0, 0.478, 1, 0.6); font.pixelSize: 30 * ScreenScale.fontFactor }
            }
        }
        Rise {
            delay: 100
            width: parent.width
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: Translations.current.text("whatToTrack"); color: "white"; font.bold: true; font.pixelSize: 22 * ScreenScale.fontFactor }
        }
        Rise {
            delay: 150
            width: parent.width
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: Translations.current.text("selectMeasurements"); color: Qt.rgba(1, 1, 1, 0.5); font.pixelSize: 14 * ScreenScale.fontFactor }
        }
        Rise {
            delay: 250
            width: parent.width
            Column {
                width: parent.width
                spacing: 10 * ScreenScale.heightFactor
                Repeater {
                    model: root.model.presets
                    delegate: BodyGlassCard {
                        id: preset
                        required property var modelData
                        required property int index
                        objectName: "measurementPreset_" + index
                        width: parent.width
                        borderRadius: 20
                        padding: 14 * ScreenScale.widthFactor
                        tappable: true
                        onTapped: root.model.selectPreset(preset.index)
                        RowLayout {
                            width: preset.width - preset.leftPadding - preset.rightPadding
                            spacing: 12 * ScreenScale.widthFactor
                            Rectangle {
                                Layout.preferredWidth: 40 * ScreenScale.widthFactor; Layout.preferredHeight: Layout.preferredWidth
                                radius: width / 2
                                color: Qt.rgba(preset.modelData.color.r, preset.modelData.color.g, preset.modelData.color.b, 0.15)
                                Text { anchors.centerIn: parent; text: preset.modelData.icon.glyph; font.family: preset.modelData.icon.family; font.weight: preset.modelData.icon.weight; font.pixelSize: preset.modelData.icon.size * ScreenScale.fontFactor; color: preset.modelData.color }
                            }
                            Column {
                                Layout.fillWidth: true
                                Text { text: preset.modelData.title; color: "white"; font.weight: Font.DemiBold; font.pixelSize: 15 * ScreenScale.fontFactor }
                                Text { width: parent.width; elide: Text.ElideRight; text: preset.modelData.subtitle; color: Qt.rgba(1, 1, 1, 0.4); font.pixelSize: 12 * ScreenScale.fontFactor }
                            }
                            Text { text: root.LayoutMirroring.enabled ? "\uf053" : "\uf054"; font.family: "Font Awesome 6 Free"; font.weight: 900; color: Qt.rgba(1, 1, 1, 0.3); font.pixelSize: 12 * ScreenScale.fontFactor }
                        }
                    }
                }
                Text {
                    objectName: "measurementsChooseOwn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    enabled: root.model.settingsEnabled
                    opacity: enabled ? 1 : 0.4
                    text: Translations.current.text("orChooseYourOwn")
                    color: "#007AFF"; font.weight: Font.DemiBold; font.pixelSize: 14 * ScreenScale.fontFactor
                    TapHandler { onTapped: root.model.openSettings() }
                }
            }
        }
    }
}

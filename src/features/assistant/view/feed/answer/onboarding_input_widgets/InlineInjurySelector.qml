pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// Areas to spare: six red-marked picture cards, the exclusive green "none"
// button and Confirm; all frozen after Confirm.
Column {
    id: root

    required property InlineInjurySelectorModel model

    spacing: 8 * ScreenScale.heightFactor
    readonly property real gap: 8 * ScreenScale.widthFactor
    readonly property real cardWidth: (root.width - 2 * root.gap) / 3
    readonly property color green: "#34C759"

    function greenAt(a: real): color {
        return Qt.rgba(root.green.r, root.green.g, root.green.b, a)
    }

    Grid {
        objectName: "injuryGrid"
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 3
        spacing: root.gap
        Repeater {
            model: root.model.labels
            delegate: OnboardingPictureCard {
                required property int index
                required property string modelData
                objectName: "injury" + index
                width: root.cardWidth
                height: root.cardWidth
                label: modelData
                labelLines: 1
                accent: "#FF3B30"
                picture: root.model.pictureSources[index]
                selected: root.model.selectedFlags[index] === true
                frozen: root.model.confirmed
                entranceDelay: root.model.entranceDelay(index)
                onTapped: root.model.toggle(index)
            }
        }
    }

    Rectangle {
        id: none
        objectName: "noneButton"
        readonly property bool chosen: root.model.noneChosen
        readonly property bool faded: root.model.confirmed && !chosen
        width: root.width
        height: noneText.implicitHeight + 24 * ScreenScale.heightFactor
        radius: 12 * ScreenScale.widthFactor
        color: chosen ? root.greenAt(0.15) : faded ? Qt.rgba(1, 1, 1, 0.02) : Qt.rgba(0.176, 0.176, 0.408, 0.5)
        border.width: chosen ? 1.5 : 1
        border.color: chosen ? root.greenAt(0.6) : faded ? Qt.rgba(1, 1, 1, 0.03) : Qt.rgba(1, 1, 1, 0.08)
        Behavior on color { ColorAnimation { duration: 200 } }

        Text {
            id: noneText
            objectName: "noneButtonText"
            anchors.centerIn: parent
            width: parent.width - 24 * ScreenScale.widthFactor
            horizontalAlignment: Text.AlignHCenter
            text: root.model.noneLabel
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: none.chosen ? root.green : Qt.rgba(1, 1, 1, none.faded ? 0.2 : 0.7)
            font.pixelSize: 14 * ScreenScale.fontFactor
            font.weight: none.chosen ? Font.Bold : Font.Medium
        }
        TapHandler {
            enabled: !root.model.confirmed
            onTapped: root.model.chooseNone()
        }
        SequentialAnimation on opacity {
            PropertyAction { value: 0 }
            PauseAnimation { duration: 400 }
            NumberAnimation { from: 0; to: 1; duration: 200 }
        }
    }

    Item { width: 1; height: 2 * ScreenScale.heightFactor; visible: !root.model.confirmed }

    OnboardingConfirmButton {
        objectName: "confirmButton"
        visible: !root.model.confirmed
        width: root.width
        active: root.model.canConfirm
        onConfirmed: root.model.confirm()
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// A response screen in the fading list: the title, the boxes, the proof
// line. Nothing when the answer it responds to is unset.
Item {
    id: root
    objectName: "setupResponseView"

    required property SetupResponseModel model

    SetupFadingList {
        id: list
        anchors.fill: parent
        visible: root.model.showsContent
        Column {
            width: list.width
            topPadding: root.model.verticalPadding
            bottomPadding: root.model.verticalPadding
            spacing: 16
            Text {
                objectName: "responseTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.model.title
                textFormat: Text.PlainText
                color: root.model.titleColor
                font.pixelSize: 26 * ScreenScale.fontFactor
                font.weight: 800
            }
            Repeater {
                model: root.model.boxes
                delegate: InfoBox {
                    required property var modelData
                    width: list.width
                    box: modelData
                }
            }
            Rectangle {
                objectName: "proofLine"
                visible: root.model.showsProof
                width: parent.width
                height: proof.implicitHeight + 32
                radius: 14
                color: root.model.proofBackground
                border.color: root.model.proofBorder
                Row {
                    id: proof
                    anchors.centerIn: parent
                    width: parent.width - 32
                    spacing: 8
                    Text {
                        id: proofEmoji
                        objectName: "proofEmoji"
                        text: root.model.proofEmoji
                        textFormat: Text.PlainText
                        font.pixelSize: 18 * ScreenScale.fontFactor
                    }
                    Text {
                        objectName: "proofText"
                        width: parent.width - proofEmoji.width - 8
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        text: root.model.proofText
                        textFormat: Text.PlainText
                        color: root.model.titleColor
                        font.italic: true
                        font.weight: 500
                        font.pixelSize: 14 * ScreenScale.fontFactor
                    }
                }
            }
        }
    }
}

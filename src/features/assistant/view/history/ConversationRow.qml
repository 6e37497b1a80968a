import QtQuick
import Korvella

// One stored conversation: its card over the red delete panel. It follows a
// drag from the end edge toward the start only; its holder decides whether a
// release asks for the delete and which row slides away.
Item {
    id: root
    required property ConversationHistoryCubit cubit
    required property bool rightToLeft
    required property string conversationId
    required property string title
    required property string dateText
    required property string countText
    required property string preview

    objectName: "conversationRow_" + root.conversationId
    readonly property bool removing: root.cubit.removingId === root.conversationId
    property real offset: 0
    height: root.removing ? 0 : card.height + 10 * ScreenScale.heightFactor
    clip: true
    Behavior on height { enabled: root.removing; NumberAnimation { duration: root.cubit.removeDurationMs } }

    onRemovingChanged: if (root.removing) {
        root.offset = (root.rightToLeft ? 1 : -1) * root.width
        removal.restart()
    }
    Timer {
        id: removal
        interval: root.cubit.removeDurationMs
        onTriggered: root.cubit.remove(root.conversationId)
    }
    // Once the confirmation is answered no, the row slides back.
    readonly property bool confirming: root.cubit.confirming
    onConfirmingChanged: if (!root.confirming && !root.removing) root.offset = 0

    // Behind the card: the red panel with the delete mark at its end edge.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        height: card.height
        radius: 16 * ScreenScale.radiusFactor
        color: Qt.rgba(1, 0x52 / 255, 0x52 / 255, 0.3)
        visible: root.offset !== 0
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 20 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2715"
            textFormat: Text.PlainText
            color: "#FF5252"
            font.pixelSize: 20 * ScreenScale.fontFactor
        }
    }

    Rectangle {
        id: card
        objectName: "conversationCard"
        width: root.width
        height: content.implicitHeight + 28 * ScreenScale.heightFactor
        x: root.offset
        Behavior on x {
            enabled: !drag.active
            NumberAnimation { duration: root.removing ? root.cubit.removeDurationMs : root.cubit.settleDurationMs }
        }
        radius: 16 * ScreenScale.radiusFactor
        color: Qt.rgba(0x2D / 255, 0x2D / 255, 0x68 / 255, 0.6)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.06)

        Column {
            id: content
            x: 14 * ScreenScale.widthFactor
            y: 14 * ScreenScale.heightFactor
            width: parent.width - 28 * ScreenScale.widthFactor
            spacing: 10 * ScreenScale.heightFactor

            Row {
                width: parent.width
                spacing: 12 * ScreenScale.widthFactor
                Rectangle {
                    id: avatar
                    width: 36 * ScreenScale.widthFactor
                    height: width
                    radius: width / 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#2D7DFF" }
                        GradientStop { position: 1; color: "#00C2FF" }
                    }
                    Text {
                        anchors.centerIn: parent
                        text: "\uD83D\uDCAC"
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 16 * ScreenScale.fontFactor
                    }
                }
                Column {
                    width: parent.width - avatar.width - pill.width - 2 * parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2 * ScreenScale.heightFactor
                    Text {
                        objectName: "conversationTitle"
                        width: parent.width
                        text: root.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: "white"
                        font.pixelSize: 14 * ScreenScale.fontFactor
                        font.weight: 600
                    }
                    Text {
                        objectName: "conversationDate"
                        width: parent.width
                        visible: root.dateText !== ""
                        text: root.dateText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Qt.rgba(1, 1, 1, 0.38)
                        font.pixelSize: 11 * ScreenScale.fontFactor
                    }
                }
                Rectangle {
                    id: pill
                    anchors.verticalCenter: parent.verticalCenter
                    width: count.implicitWidth + 16 * ScreenScale.widthFactor
                    height: count.implicitHeight + 6 * ScreenScale.heightFactor
                    radius: 10 * ScreenScale.radiusFactor
                    color: Qt.rgba(1, 1, 1, 0.08)
                    Text {
                        id: count
                        objectName: "conversationCount"
                        anchors.centerIn: parent
                        text: root.countText
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.54)
                        font.pixelSize: 11 * ScreenScale.fontFactor
                        font.weight: 500
                    }
                }
            }
            Text {
                objectName: "conversationPreview"
                width: parent.width
                visible: root.preview !== ""
                text: root.preview
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                lineHeight: 1.4
                color: Qt.rgba(1, 1, 1, 0.54)
                font.pixelSize: 12 * ScreenScale.fontFactor
            }
        }

        TapHandler {
            onTapped: root.cubit.select(root.conversationId)
        }
        DragHandler {
            id: drag
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            onTranslationChanged: if (active) root.offset = root.cubit.swipeOffset(translation.x, root.rightToLeft)
            onActiveChanged: if (!active && !root.removing) {
                if (!root.cubit.release(root.conversationId, root.offset, root.width, root.rightToLeft))
                    root.offset = 0
            }
        }
    }
}

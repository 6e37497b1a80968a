pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvella

// The stored coach conversations, newest first: open one, delete one with a
// swipe from the end edge and a confirmation, or start a new one. Every
// decision is the holder's; the screen lays out and animates.
Rectangle {
    id: root
    objectName: "conversationHistoryScreen"
    required property ConversationHistoryCubit cubit

    readonly property bool rightToLeft: root.LayoutMirroring.enabled
    color: "#1E213E"

    Component.onCompleted: root.cubit.shown()

    // The top bar: back, the title, new conversation.
    Item {
        id: bar
        objectName: "historyTopBar"
        anchors.left: parent.left
        anchors.right: parent.right
        height: 56 * ScreenScale.heightFactor

        Text {
            objectName: "historyBackButton"
            anchors.left: parent.left
            anchors.leftMargin: 16 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            text: root.rightToLeft ? "\u2192" : "\u2190"
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 22 * ScreenScale.fontFactor
            TapHandler { onTapped: root.cubit.closeScreen() }
        }
        Text {
            objectName: "historyTitle"
            anchors.centerIn: parent
            text: Translations.current.text("conversationsTitle")
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 18 * ScreenScale.fontFactor
            font.weight: 700
        }
        Rectangle {
            objectName: "historyNewButton"
            anchors.right: parent.right
            anchors.rightMargin: 16 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 26 * ScreenScale.widthFactor
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: "#007AFF"
            Text {
                anchors.centerIn: parent
                text: "+"
                textFormat: Text.PlainText
                color: "#007AFF"
                font.pixelSize: 18 * ScreenScale.fontFactor
                font.weight: 700
            }
            TapHandler { onTapped: root.cubit.newConversation() }
        }
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        BusyIndicator {
            objectName: "historySpinner"
            anchors.centerIn: parent
            running: root.cubit.loading
            visible: root.cubit.loading
            palette.dark: "#007AFF"
        }

        // The empty state.
        Column {
            objectName: "historyEmptyState"
            anchors.centerIn: parent
            visible: root.cubit.showsEmptyState
            spacing: 0
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "\uD83D\uDCAC"
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.24)
                opacity: 0.24
                font.pixelSize: 64 * ScreenScale.fontFactor
            }
            Item { width: 1; height: 16 * ScreenScale.heightFactor }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Translations.current.text("noConversationsYet")
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.54)
                font.pixelSize: 16 * ScreenScale.fontFactor
                font.weight: 500
            }
            Item { width: 1; height: 24 * ScreenScale.heightFactor }
            Rectangle {
                objectName: "historyStartButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: startLabel.implicitWidth + 48 * ScreenScale.widthFactor
                height: startLabel.implicitHeight + 24 * ScreenScale.heightFactor
                radius: 24 * ScreenScale.radiusFactor
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#2D7DFF" }
                    GradientStop { position: 1; color: "#00C2FF" }
                }
                Text {
                    id: startLabel
                    anchors.centerIn: parent
                    text: Translations.current.text("startConversation")
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 14 * ScreenScale.fontFactor
                    font.weight: 600
                }
                TapHandler { onTapped: root.cubit.newConversation() }
            }
        }

        ListView {
            id: list
            objectName: "historyList"
            anchors.fill: parent
            anchors.leftMargin: 16 * ScreenScale.widthFactor
            anchors.rightMargin: 16 * ScreenScale.widthFactor
            topMargin: 12 * ScreenScale.heightFactor
            bottomMargin: 12 * ScreenScale.heightFactor
            visible: root.cubit.showsList
            model: root.cubit.rows
            boundsBehavior: Flickable.DragOverBounds
            // Pull to refresh: released while pulled past 60 above the top.
            onDragEnded: if (list.verticalOvershoot < -60 * ScreenScale.heightFactor) root.cubit.refresh()

            delegate: ConversationRow {
                width: list.width
                cubit: root.cubit
                rightToLeft: root.rightToLeft
            }
        }
    }

    // The confirmation: a tap outside answers no.
    Item {
        objectName: "deleteConfirmation"
        anchors.fill: parent
        visible: root.cubit.confirming
        MouseArea {
            objectName: "deleteConfirmationBarrier"
            anchors.fill: parent
            onClicked: root.cubit.answerDelete(false)
            Rectangle { anchors.fill: parent; color: "#66000000" }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 300 * ScreenScale.widthFactor
            height: dialogBody.implicitHeight + 40 * ScreenScale.heightFactor
            radius: 16 * ScreenScale.radiusFactor
            color: "#2D2D68"
            MouseArea { anchors.fill: parent }
            Column {
                id: dialogBody
                anchors.centerIn: parent
                width: parent.width - 40 * ScreenScale.widthFactor
                spacing: 12 * ScreenScale.heightFactor
                Text {
                    width: parent.width
                    text: Translations.current.text("delete_conversation")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: "white"
                    font.pixelSize: 17 * ScreenScale.fontFactor
                    font.weight: 600
                }
                Text {
                    width: parent.width
                    text: Translations.current.text("cannot_be_undone")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 14 * ScreenScale.fontFactor
                }
                Row {
                    anchors.right: parent.right
                    spacing: 24 * ScreenScale.widthFactor
                    Text {
                        objectName: "deleteCancelButton"
                        text: Translations.current.text("cancel")
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.7)
                        font.pixelSize: 15 * ScreenScale.fontFactor
                        TapHandler { onTapped: root.cubit.answerDelete(false) }
                    }
                    Text {
                        objectName: "deleteConfirmButton"
                        text: Translations.current.text("delete")
                        textFormat: Text.PlainText
                        color: "#FF5252"
                        font.pixelSize: 15 * ScreenScale.fontFactor
                        font.weight: 600
                        TapHandler { onTapped: root.cubit.answerDelete(true) }
                    }
                }
            }
        }
    }
}

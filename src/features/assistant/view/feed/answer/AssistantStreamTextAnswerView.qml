pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Korvella

// The coach's side of a text answer: the media image (a web address only,
// through the app's image cache; a loading box while it loads, nothing when
// it fails), the reply rendered by the safe Markdown view in a coach bubble,
// the card of the turn's last tool, and the retake row of a failed food scan.
Column {
    id: root
    objectName: "textAnswerView"

    required property AssistantFeedModel feed
    required property string itemKey
    // The card presenter of the row (null without a card).
    property RichCardPresenter card: null
    property MarkdownLinkOpener linkOpener: null
    property RetakePhotoActions retake: null
    readonly property TextAnswerPresenter presenter: TextAnswerPresenter {
        feed: root.feed
        itemKey: root.itemKey
    }

    width: parent ? parent.width : 360

    Item {
        id: media
        objectName: "textAnswerMedia"
        visible: root.presenter.showsMedia && image.status !== Image.Error
        width: root.width
        height: visible ? (image.status === Image.Ready ? image.height : 150 * ScreenScale.heightFactor)
                          + 4 * ScreenScale.heightFactor : 0

        Image {
            id: image
            objectName: "textAnswerImage"
            x: 12 * ScreenScale.widthFactor
            y: 4 * ScreenScale.heightFactor
            width: Math.min(root.width * 0.78, root.width - 62 * ScreenScale.widthFactor)
            height: status === Image.Ready && implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
            source: root.presenter.mediaUrl
            asynchronous: true
            cache: true
            fillMode: Image.PreserveAspectFit
            sourceSize.width: width
            visible: status === Image.Ready
            layer.enabled: false
        }
        Rectangle {
            id: loading
            objectName: "textAnswerMediaLoading"
            visible: image.status === Image.Loading || image.status === Image.Null
            x: image.x
            y: image.y
            width: image.width
            height: 150 * ScreenScale.heightFactor
            radius: 18 * ScreenScale.radiusFactor
            color: Qt.rgba(0x2D / 255, 0x2D / 255, 0x68 / 255, 0.4)
            // Made only while the image loads: most answers have none.
            Repeater {
                model: loading.visible ? 1 : 0
                delegate: BusyIndicator {
                    anchors.centerIn: loading
                    width: 24 * ScreenScale.widthFactor
                    height: 24 * ScreenScale.widthFactor
                    running: true
                    opacity: 0.3
                }
            }
        }
    }

    AnswerBubble {
        objectName: "textAnswerBubble"
        visible: root.presenter.showsReply
        height: visible ? implicitHeight : 0
        availableWidth: root.width
        isUser: false
        SafeMarkdownText {
            objectName: "textAnswerReply"
            markdown: root.presenter.reply
            linkOpener: root.linkOpener
            maxWidth: parent.width
        }
    }

    RichCardWidget {
        objectName: "textAnswerCard"
        visible: root.card !== null
        x: 12 * ScreenScale.widthFactor
        width: root.width - 24 * ScreenScale.widthFactor
        height: visible ? implicitHeight : 0
        presenter: root.card
    }

    // The retake row of a failed food scan, made only under one.
    Repeater {
        model: root.presenter.failedFoodScan ? 1 : 0
        delegate: Row {
            id: retakeRow
            objectName: "retakePhotoRow"
            visible: root.presenter.failedFoodScan
            height: visible ? implicitHeight : 0
            x: 12 * ScreenScale.widthFactor
            topPadding: 8 * ScreenScale.heightFactor
            spacing: 8 * ScreenScale.widthFactor
            readonly property real buttonWidth: (root.width - 24 * ScreenScale.widthFactor - spacing) / 2
            SequentialAnimation on opacity {
                running: retakeRow.visible
                PropertyAction { value: 0 }
                PauseAnimation { duration: 200 }
                NumberAnimation { to: 1; duration: 400 }
            }
            ActionButton {
                objectName: "retakePhotoButton"
                width: retakeRow.buttonWidth
                title: Translations.current.text("retake_photo")
                color: "#007AFF"
                cornerRadius: 12 * ScreenScale.radiusFactor
                disabled: root.retake === null || !root.retake.canRetake
                onClicked: root.retake.retakePhoto()
            }
            ActionButton {
                objectName: "manualEntryButton"
                width: retakeRow.buttonWidth
                title: Translations.current.text("manual_entry")
                color: "#2D2D68"
                cornerRadius: 12 * ScreenScale.radiusFactor
                disabled: root.retake === null
                onClicked: root.retake.manualEntry()
            }
        }
    }
}

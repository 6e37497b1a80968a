pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The kit's adaptive dialog: a barrier over its host and a centred card with
// the title, the message or the custom content, and the actions side by side
// (one under the other when there are more than two). Every decision is the
// controller's; this only lays it out.
Item {
    id: root
    objectName: "adaptiveDialog"
    required property AdaptiveDialogController controller

    anchors.fill: parent
    z: 1000

    MouseArea {
        objectName: "adaptiveDialogBarrier"
        anchors.fill: parent
        onClicked: root.controller.tapBarrier()
        Rectangle {
            anchors.fill: parent
            color: "#66000000"
        }
    }

    Rectangle {
        id: card
        objectName: "adaptiveDialogCard"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * 40 * ScreenScale.widthFactor, 300 * ScreenScale.widthFactor)
        height: body.implicitHeight
        radius: 14 * ScreenScale.radiusFactor
        color: root.controller.cardColor

        // Taps on the card never reach the barrier.
        MouseArea { anchors.fill: parent }

        Column {
            id: body
            width: parent.width

            Column {
                width: parent.width
                topPadding: 20 * ScreenScale.heightFactor
                bottomPadding: 18 * ScreenScale.heightFactor
                leftPadding: 16 * ScreenScale.widthFactor
                rightPadding: 16 * ScreenScale.widthFactor
                spacing: 6 * ScreenScale.heightFactor

                Text {
                    objectName: "adaptiveDialogTitle"
                    width: parent.width - 32 * ScreenScale.widthFactor
                    visible: text !== ""
                    text: root.controller.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 17 * ScreenScale.fontFactor
                    font.bold: true
                    color: root.controller.titleColor
                }
                Text {
                    objectName: "adaptiveDialogMessage"
                    width: parent.width - 32 * ScreenScale.widthFactor
                    visible: root.controller.hasMessage
                    text: root.controller.message
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 13 * ScreenScale.fontFactor
                    color: root.controller.messageColor
                }
                Loader {
                    objectName: "adaptiveDialogContent"
                    width: parent.width - 32 * ScreenScale.widthFactor
                    active: root.controller.hasContent
                    visible: active
                    Component.onCompleted: {
                        if (active) {
                            const properties = Object.assign({ "dialog": root.controller },
                                                             root.controller.contentProperties)
                            setSource(root.controller.content, properties)
                        }
                    }
                }
            }

            Grid {
                id: actions
                objectName: "adaptiveDialogActions"
                width: parent.width
                // Side by side while each label fits its half; else one under another.
                readonly property bool stacked: root.controller.actions.length > 2 ||
                    measured.widest > width / Math.max(1, root.controller.actions.length) - 16 * ScreenScale.widthFactor
                columns: stacked ? 1 : Math.max(1, root.controller.actions.length)

                Row {
                    id: measured
                    visible: false
                    readonly property real widest: {
                        let w = 0
                        for (let i = 0; i < children.length; ++i) w = Math.max(w, children[i].implicitWidth)
                        return w
                    }
                    Repeater {
                        model: root.controller.actions
                        delegate: Text {
                            required property var modelData
                            text: modelData.label
                            textFormat: Text.PlainText
                            font.pixelSize: 17 * ScreenScale.fontFactor
                            font.bold: modelData.isDefault
                        }
                    }
                }

                Repeater {
                    model: root.controller.actions
                    delegate: Item {
                        id: action
                        required property var modelData
                        required property int index
                        objectName: "adaptiveDialogAction:" + index
                        width: actions.width / actions.columns
                        height: 44 * ScreenScale.heightFactor

                        Rectangle {
                            width: parent.width
                            height: 1
                            color: "#3C3C4349"
                        }
                        Rectangle {
                            visible: !actions.stacked && action.index > 0
                            width: 1
                            height: parent.height
                            color: "#3C3C4349"
                        }
                        Text {
                            anchors.centerIn: parent
                            width: parent.width - 16 * ScreenScale.widthFactor
                            text: action.modelData.label
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: 17 * ScreenScale.fontFactor
                            font.bold: action.modelData.isDefault
                            color: action.modelData.destructive ? root.controller.destructiveColor : "#007AFF"
                            opacity: action.modelData.enabled ? 1 : 0.35
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: action.modelData.enabled
                            onClicked: root.controller.choose(action.index)
                        }
                    }
                }
            }
        }
    }
}

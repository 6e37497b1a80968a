import QtQuick
import QtQuick.Window
import Lumenpane

// Every running activity: its lock screen and its four island presentations.
Window {
    id: root
    required property var entries     // ActivityEntry objects
    required property string message  // why nothing can be shown, or empty

    width: 420
    height: 860
    visible: true
    color: "#1C1C1E"
    title: "Lumenpane"

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 40
        Column {
            id: content
            x: 20
            y: 20
            spacing: 28

            Text {
                objectName: "message"
                visible: root.message.length > 0
                width: root.width - 40
                text: root.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.secondaryText
                font.pixelSize: Theme.subheadline
            }

            Repeater {
                model: root.entries
                delegate: Column {
                    id: entry
                    required property var modelData
                    spacing: 12

                    Text {
                        text: entry.modelData.activityId
                        textFormat: Text.PlainText
                        color: Theme.secondaryText
                        font.pixelSize: Theme.caption
                    }
                    Loader {
                        Component.onCompleted: setSource(entry.modelData.lockScreen, { model: entry.modelData.model })
                    }
                    Loader {
                        Component.onCompleted: setSource(entry.modelData.expanded, { model: entry.modelData.model })
                    }
                    Row {
                        spacing: 12
                        Row {   // the compact island around the camera
                            spacing: 60
                            Loader {
                                Component.onCompleted: setSource(entry.modelData.compactLeading, { model: entry.modelData.model })
                            }
                            Loader {
                                Component.onCompleted: setSource(entry.modelData.compactTrailing, { model: entry.modelData.model })
                            }
                        }
                        Loader {
                            Component.onCompleted: setSource(entry.modelData.minimal, { model: entry.modelData.model })
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import Korvella

// The sheets of the kit, side by side in their states: a sheet frame with its
// grab handle and one without, an action sheet with a header and options (one
// with a subtitle), an empty action sheet, and a drag-resizable sheet.
Item {
    id: root
    width: 360
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 24

    Rectangle {
        anchors.fill: parent
        color: "#12143A"
    }

    Column {
        id: column
        y: 12
        width: root.width
        spacing: 8

        SectionTitle { text: "Sheets" }
        Caption { x: 20; text: "BottomSheetWrapper: with grab handle; without, navy" }
        BottomSheetWrapper {
            objectName: "gallerySheetWithHandle"
            width: root.width
            height: implicitHeight
            Item {
                width: parent.width
                implicitHeight: 60
                Text {
                    anchors.fill: parent
                    text: "Sheet with grab handle"
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                }
            }
        }

        BottomSheetWrapper {
            objectName: "gallerySheetWithoutHandle"
            width: root.width
            height: implicitHeight
            showHandle: false
            backgroundColor: "#2D2D68"
            Item {
                width: parent.width
                implicitHeight: 60
                Text {
                    anchors.fill: parent
                    text: "Sheet without handle, navy"
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                }
            }
        }

        Caption { x: 20; text: "CustomActionSheet: a header and three options" }
        CustomActionSheet {
            objectName: "galleryActionSheet"
            width: root.width
            height: implicitHeight
            interactive: false
            header: Component {
                Text {
                    text: "Workout options"
                    color: "white"
                    font.pixelSize: 18
                    font.weight: 700
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    bottomPadding: 10
                }
            }
            options: [
                ActionSheetOption {
                    icon.glyph: "\ue3c9"
                    icon.family: "Material Icons"
                    title: "Edit workout"
                    subtitle: "Change the exercises, sets and rest times of this workout"
                },
                ActionSheetOption {
                    icon.glyph: "\ue14d"
                    icon.family: "Material Icons"
                    title: "Duplicate"
                },
                ActionSheetOption {
                    icon.glyph: "\ue872"
                    icon.family: "Material Icons"
                    title: "A long title that wraps inside the width the row leaves it"
                }
            ]
        }

        Caption { x: 20; text: "CustomActionSheet: no header, no options" }
        CustomActionSheet {
            objectName: "galleryEmptyActionSheet"
            width: root.width
            height: implicitHeight
            interactive: false
        }

        Caption { x: 20; text: "DraggableSheet at 90 % of its 200" }
        Item {
            width: root.width
            height: 200

            DraggableSheet {
                objectName: "galleryDraggableSheet"
                anchors.bottom: parent.bottom
                width: parent.width
                availableHeight: 200
                initialExtent: 0.9
                minExtent: 0.25
                BottomSheetWrapper {
                    anchors.fill: parent
                    Text {
                        width: parent.width
                        text: "Drag-resizable sheet at 90 %"
                        color: "white"
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}

import QtQuick
import Korvella

// The side-menu panel shown, and slid half out as a drag leaves it.
Item {
    width: 360 * ScreenScale.widthFactor
    implicitHeight: body.implicitHeight + 24

    component Menu: Column {
        x: 20
        y: 30
        spacing: 14
        Repeater {
            model: ["Profile", "Workout plans", "Nutrition", "Settings"]
            Text {
                required property string modelData
                text: modelData
                color: "white"
                font.pixelSize: 16
                textFormat: Text.PlainText
            }
        }
    }

    Column {
        id: body
        y: 12
        width: parent.width
        spacing: 8

        SectionTitle { text: "Side menu" }
        Row {
            x: 10
            spacing: 10
            Repeater {
                model: [0, 0.5]
                Column {
                    required property real modelData
                    spacing: 4
                    Caption { text: "value " + modelData }
                    Rectangle {
                        width: 165; height: 240
                        color: "#3A3A3A"
                        clip: true
                        SideMenuWrapper {
                            anchors.fill: parent
                            Component.onCompleted: controller.value = parent.parent.modelData
                            Menu {}
                        }
                    }
                }
            }
        }
    }
}

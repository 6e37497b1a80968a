import QtQuick
import Korvella

// The glowing border around a text box and a camera-like box, and a
// chequered picture through the pincushion and genie shaders at several
// amounts (the tweened ones settle at their targets).
Item {
    id: root
    width: 360 * ScreenScale.widthFactor
    implicitHeight: body.implicitHeight + 24

    component Chequer: Grid {
        columns: 8
        Repeater {
            model: 64
            Rectangle {
                required property int index
                width: 10; height: 10
                color: (index + Math.floor(index / 8)) % 2 ? "#1E88E5" : "#FDD835"
            }
        }
    }

    Column {
        id: body
        y: 12
        width: parent.width
        spacing: 8

        SectionTitle { text: "Glowing border and shaders" }
        Caption { x: 20; text: "AnimatedGradientBorder: 1 s a turn; 10 s, radius 50" }
        AnimatedGradientBorder {
            width: parent.width
            colors: ["#34C759", "#007AFF", "#34C759", "#007AFF", "#34C759", "#007AFF"]
            cornerRadius: 20
            rotationSeconds: 1
            Rectangle {
                height: 56
                radius: 18
                color: "#1C1C3A"
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    text: "Ask your coach…"
                    color: "#A0A0C0"
                    font.pixelSize: 15
                    textFormat: Text.PlainText
                }
            }
        }
        AnimatedGradientBorder {
            x: 80
            width: 200
            colors: ["#34C759", "#007AFF", "#34C759", "#007AFF", "#34C759", "#007AFF"]
            cornerRadius: 50
            rotationSeconds: 10
            Rectangle { height: 120; radius: 48; color: "#101020" }
        }

        Caption { x: 20; text: "Distortion: amount 0, 2.5; AnimatedDistortion to 5" }
        Row {
            x: 20
            spacing: 30
            Repeater {
                model: [0, 2.5]
                Item {
                    required property real modelData
                    width: 80; height: 80
                    Chequer { id: plain }
                    Distortion { child: plain; amount: parent.modelData }
                }
            }
            Item {
                width: 80; height: 80
                Chequer { id: pinched }
                AnimatedDistortion { child: pinched; target: 5 }
            }
        }

        Caption { x: 20; text: "GenieDistortion: 0, 0.3, 0.6; animated to 0.85" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
                model: [0, 0.3, 0.6]
                Item {
                    required property real modelData
                    width: 80; height: 80
                    Chequer { id: collapsing }
                    GenieDistortion { child: collapsing; amount: parent.modelData }
                }
            }
            Item {
                width: 80; height: 80
                Chequer { id: tweened }
                AnimatedGenieDistortion { child: tweened; target: 0.85 }
            }
        }
    }
}

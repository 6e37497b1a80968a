import QtQuick
import Korvella

// The painted views and the switchers: check marks, clock faces, skeletons,
// the logo, and both switchers settled and in the middle of a switch.
Item {
    width: 360 * ScreenScale.widthFactor
    implicitHeight: body.implicitHeight + 24

    component Chip: Rectangle {
        property string label
        width: 70; height: 28; radius: 14
        color: "#007AFF"
        Text { anchors.centerIn: parent; text: parent.label; color: "white"; font.pixelSize: 12; textFormat: Text.PlainText }
    }

    Column {
        id: body
        y: 12
        width: parent.width
        spacing: 8

        SectionTitle { text: "Painted views and switchers" }
        Caption { x: 20; text: "Checkmark: filled, outlined (width 1), large" }
        Row {
            x: 20
            spacing: 20
            Checkmark { width: 24; height: 24; fillColor: "#34C759" }
            Checkmark { width: 24; height: 24; outlineWidth: 1; outlineColor: "white"; fillColor: "#007AFF" }
            Checkmark { width: 48; height: 48; fillColor: "white" }
        }
        Caption { x: 20; text: "ClockFaceWidget: radius 60 and 80 in their 160 boxes" }
        Row {
            x: 10
            spacing: 10
            Repeater {
                model: [60, 80]
                Rectangle {
                    required property real modelData
                    width: 160 * ScreenScale.widthFactor; height: width
                    color: "#1C1C3A"
                    ClockFaceWidget { radius: parent.modelData * ScreenScale.widthFactor }
                }
            }
        }
        Caption { x: 20; text: "Skeleton: 20 × 20 default, still, shimmering" }
        Row {
            x: 20
            spacing: 20
            Skeleton {}
            Skeleton { width: 120; height: 20 }
            Skeleton { width: 120; height: 20; animate: true }
        }
        Caption { x: 20; text: "KorvellaLogo: the theme's colour, tinted green" }
        Row {
            x: 20
            spacing: 20
            KorvellaLogo { width: 60; height: 60 }
            KorvellaLogo { width: 60; height: 60; color: "#34C759" }
        }
        Caption { x: 20; text: "AnimatedSlideSwitcher: settled; slow switches mid-slide" }
        Row {
            x: 20
            spacing: 40
            height: 90
            AnimatedSlideSwitcher {
                kind: "chip"; key: "home"
                sourceComponent: Component { Chip { label: "Home" } }
            }
            AnimatedSlideSwitcher {
                id: sliding
                clip: true
                duration: 600000
                kind: "chip"; key: "home"
                sourceComponent: Component { Chip { Component.onCompleted: label = sliding.key } }
                Component.onCompleted: sliding.key = "stop"
            }
            AnimatedSlideScaleSwitcher {
                id: scaling
                kind: "chip"; key: "a"
                duration: 600000
                sourceComponent: Component { Chip { Component.onCompleted: label = "scale " + scaling.key } }
                Component.onCompleted: scaling.key = "b"
            }
        }
    }
}

import QtQuick
import Korvella

// ActionButton, SmallActionButton and SettingButton in their states.
Item {
    width: 360 * ScreenScale.widthFactor
    implicitHeight: body.implicitHeight + 24

    Column {
        id: body
        y: 12
        width: parent.width
        spacing: 8

        SectionTitle { text: "Buttons" }

        Caption { x: 20; text: "ActionButton: plain, subtitle and leading view, disabled" }
        ActionButton { x: 20; width: parent.width - 40; title: "Start workout" }
        ActionButton {
            x: 20; width: parent.width - 40
            title: "Upload photo"
            color: "#34C759"
            subtitle: Component { Caption { text: "JPEG or PNG"; color: "white" } }
            leading: Component { Checkmark { width: 20; height: 20 } }
        }
        ActionButton { x: 20; width: parent.width - 40; title: "Disabled"; disabled: true }

        Caption { x: 20; text: "Selectable: not selected, selected, selected in orange" }
        ActionButton { x: 20; width: parent.width - 40; title: "Lose weight"; color: "#2D2D68"; selectable: true }
        ActionButton { x: 20; width: parent.width - 40; title: "Build muscle"; color: "#2D2D68"; selectable: true; selected: true }
        ActionButton {
            x: 20; width: parent.width - 40
            title: "Stay fit"; color: "#2D2D68"
            selectable: true; selected: true; selectedColor: "#FF9500"
        }

        Caption { x: 20; text: "SmallActionButton: icon only, title only, icon and title" }
        Row {
            x: 20
            spacing: 10
            SmallActionButton { buttonIcon.glyph: "\ue8b8"; buttonIcon.family: "Material Icons"; contentColor: "white"; backgroundColor: "#2D2D68" }
            SmallActionButton { title: "More"; contentColor: "white"; backgroundColor: "#2D2D68" }
            SmallActionButton {
                title: "Settings"; contentColor: "white"; backgroundColor: "#007AFF"
                buttonIcon.glyph: "\ue8b8"; buttonIcon.family: "Material Icons"
            }
        }

        Caption { x: 20; text: "SettingButton: with a value, without one" }
        SettingButton { width: parent.width; title: "Units"; valueText: "Metric (kg, cm)" }
        SettingButton { width: parent.width; title: "Notifications" }
    }
}

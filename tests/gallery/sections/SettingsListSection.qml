import QtQuick
import Korvella

// The grouped settings list: a section title, rows with a value, a chevron,
// a badge with a line under the title, a switch with its description, a
// disabled row and a red destructive row; then one group right to left.
Item {
    id: root
    width: 360 * ScreenScale.widthFactor
    implicitHeight: body.implicitHeight + 24

    // A Material icon at the list's size.
    function icon(glyph) { return {"glyph": glyph, "family": "Material Icons", "weight": Font.Normal, "size": 16} }

    component Row: SettingsListRow {
        width: root.width
        subtitle: ""
        trailing: ""
        badge: ""
        isSwitch: false
        checked: false
        destructive: false
        chevron: false
        rowEnabled: true
    }

    Column {
        id: body
        y: 12
        width: parent.width
        spacing: 2

        SectionTitle { text: "Settings list" }

        SettingsSectionHeader { width: root.width; section: "Account Details" }
        Row { rowId: "units"; title: "Unit System"; trailing: "Metric"; icon: root.icon("\ue8b8") }
        Row {
            rowId: "email"; title: "Email"; badge: "Google"; subtitle: "ada@example.com"; chevron: true
            icon: root.icon("\ue158")
        }
        Row {
            rowId: "reminder"; title: "Photo Reminders"; isSwitch: true; checked: true
            subtitle: "Weekly reminder to take a progress photo"; icon: root.icon("\ue412")
        }
        Row { rowId: "cache"; title: "Video Cache"; trailing: "0.0 KB"; rowEnabled: false; icon: root.icon("\ue04b") }
        Row { rowId: "delete"; title: "Delete Account"; destructive: true; icon: root.icon("\ue872") }

        SettingsSectionHeader {
            width: root.width
            section: "الحساب"
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
        Row {
            rowId: "unitsRtl"; title: "نظام الوحدات"; trailing: "متري"; chevron: true; icon: root.icon("\ue8b8")
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
        Row {
            rowId: "reminderRtl"; title: "تذكيرات الصور"; isSwitch: true
            subtitle: "تذكير أسبوعي لالتقاط صورة للتقدم"; icon: root.icon("\ue412")
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }
}

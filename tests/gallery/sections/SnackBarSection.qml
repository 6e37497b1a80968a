import QtQuick
import Korvella

// SnackBar: one line, a text that wraps, and right to left; each at the
// bottom of its own frame, as over a page. The long duration keeps them up
// while the picture is taken.
Item {
    width: 360 * ScreenScale.widthFactor
    implicitHeight: body.implicitHeight + 24

    component Frame: Rectangle {
        width: parent.width - 40
        x: 20
        height: 96
        radius: 8
        color: "#2D2D68"
    }

    Column {
        id: body
        y: 12
        width: parent.width
        spacing: 8

        SectionTitle { text: "Snack bar" }

        Caption { x: 20; text: "One line" }
        Frame {
            SnackBar { text: "Cache cleared successfully"; duration: 600000 }
        }
        Caption { x: 20; text: "A long text wraps" }
        Frame {
            height: 120
            SnackBar {
                text: "Corrupted videos were removed; the others stay cached for watching offline"
                duration: 600000
            }
        }
        Caption { x: 20; text: "Right to left" }
        Frame {
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            SnackBar { text: "تم مسح الذاكرة المؤقتة بنجاح"; duration: 600000 }
        }
    }
}

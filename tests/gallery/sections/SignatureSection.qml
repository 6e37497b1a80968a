import QtQuick
import Korvella

// The signature pad: empty, with two strokes and a tap in a gold pen, and
// the same strokes in a thin white pen. Each pad can be drawn on.
Item {
    id: root
    width: 360 * ScreenScale.widthFactor
    implicitHeight: body.implicitHeight + 24

    // Two loops and a dot, as parts of the pad's size.
    readonly property var strokes: [
        [[0.08, 0.7], [0.16, 0.3], [0.24, 0.62], [0.3, 0.35], [0.38, 0.66], [0.5, 0.4]],
        [[0.55, 0.7], [0.62, 0.32], [0.7, 0.6], [0.8, 0.3], [0.9, 0.55]],
        [[0.93, 0.72]],
    ]
    function drawInto(controller, pad) {
        for (const stroke of root.strokes) {
            controller.beginStroke(Qt.point(stroke[0][0] * pad.width, stroke[0][1] * pad.height))
            for (let i = 1; i < stroke.length; ++i)
                controller.moveStrokeTo(Qt.point(stroke[i][0] * pad.width, stroke[i][1] * pad.height))
            controller.endStroke()
        }
    }

    SignatureController { id: empty }
    SignatureController { id: gold; penColor: "#FFD700"; penWidth: 3 }
    SignatureController { id: thin; penColor: "#FFFFFF"; penWidth: 1.5 }

    Column {
        id: body
        y: 12
        width: parent.width
        spacing: 8

        SectionTitle { text: "Signature pad" }
        Caption { x: 20; text: "Empty" }
        Rectangle {
            x: 20; width: parent.width - 40; height: 100; radius: 12; color: "#2A2A50"
            SignaturePad { objectName: "gallerySignaturePad"; anchors.fill: parent; controller: empty }
        }
        Caption { x: 20; text: "Two strokes and a tap, gold pen 3" }
        Rectangle {
            x: 20; width: parent.width - 40; height: 100; radius: 12; color: "#2A2A50"
            SignaturePad {
                id: goldPad
                anchors.fill: parent
                controller: gold
                Component.onCompleted: root.drawInto(gold, goldPad)
            }
        }
        Caption { x: 20; text: "The same, white pen 1.5" }
        Rectangle {
            x: 20; width: parent.width - 40; height: 100; radius: 12; color: "#2A2A50"
            SignaturePad {
                id: thinPad
                anchors.fill: parent
                controller: thin
                Component.onCompleted: root.drawInto(thin, thinPad)
            }
        }
    }
}

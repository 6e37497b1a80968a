import QtQuick

// A slot of the navigation chrome: when `key` changes, the content slides in
// from `slideFromX` widths and `slideFromY` heights away, clipped to the slot.
Item {
    id: slot
    property string key
    property real slideFromX: 0
    property real slideFromY: 0
    property int duration: 300
    readonly property bool animating: slide.running
    default property alias content: holder.data

    clip: true

    Item {
        id: holder
        width: slot.width
        height: slot.height
        transform: Translate { id: shift }
    }

    onKeyChanged: {
        shift.x = slot.slideFromX * slot.width
        shift.y = slot.slideFromY * slot.height
        slide.restart()
    }

    ParallelAnimation {
        id: slide
        NumberAnimation {
            target: shift; property: "x"; to: 0; duration: slot.duration
            easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
        }
        NumberAnimation {
            target: shift; property: "y"; to: 0; duration: slot.duration
            easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
        }
    }
}

import QtQuick

// A distortion whose amount eases to `target` over `duration` ms: from 0 when
// first shown, from wherever it is when the target changes.
Distortion {
    id: root
    property real target: 0
    property int duration: 800
    amount: 0

    Component.onCompleted: root.amount = Qt.binding(() => root.target)
    Behavior on amount {
        NumberAnimation {
            duration: root.duration
            easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
        }
    }
}

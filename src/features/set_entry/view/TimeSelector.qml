import QtQuick
import Korvella

// The time panel: a rounded box holding the countdown picker, built anew
// whenever its holder's picker key changes (the keyboard's steps), standing
// at the set's value; only a wheel the user moves writes into the set.
Rectangle {
    id: root
    objectName: "timeSelector"

    required property TimeSelectorCubit cubit

    radius: 30 * ScreenScale.radiusFactor
    color: Qt.rgba(0, 0, 0, 0.15)
    border.width: 0.5
    border.color: "black"

    // The delegate reads this view's ids, which this qmllint cannot follow.
    // qmllint disable unqualified
    Repeater {
        model: [root.cubit.pickerKey]
        delegate: CountdownPicker {
            objectName: "countdownPicker"
            anchors.centerIn: parent
            width: root.width - 20 * ScreenScale.widthFactor
            wheelHeight: root.height - 10 * ScreenScale.heightFactor
            showsHours: root.cubit.showsHours
            hourItems: root.cubit.hourItems
            minuteItems: root.cubit.minuteItems
            startHours: root.cubit.startHours
            startMinutes: root.cubit.startMinutes
            startSeconds: root.cubit.startSeconds
            onDurationChanged: (h, m, s) => root.cubit.wheelsMoved(h, m, s)
        }
    }
}

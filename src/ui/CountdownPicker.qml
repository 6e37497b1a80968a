import QtQuick
import Korvella

// A countdown picker of our own: hours (0-23), minutes and seconds (0-59)
// wheels, or minutes and seconds only. It stands at the start values it is
// given without reporting them; only a wheel the user turns reports, through
// `durationChanged` with the whole duration in seconds.
Row {
    id: root
    objectName: "countdownPicker"

    property bool showsHours: true
    // The wheels' texts.
    required property var hourItems
    required property var minuteItems
    property int startHours: 0
    property int startMinutes: 0
    property int startSeconds: 0
    property real wheelHeight: 200 * ScreenScale.heightFactor

    signal durationChanged(int hours, int minutes, int seconds)

    function report() {
        root.durationChanged(root.showsHours ? hours.currentIndex : 0, minutes.currentIndex, seconds.currentIndex)
    }

    spacing: 0
    PickerWheel {
        id: hours
        objectName: "hoursWheel"
        visible: root.showsHours
        width: root.showsHours ? root.width / 3 : 0
        height: root.wheelHeight
        items: root.hourItems
        startIndex: root.startHours
        onTurned: root.report()
    }
    PickerWheel {
        id: minutes
        objectName: "minutesWheel"
        width: root.width / (root.showsHours ? 3 : 2)
        height: root.wheelHeight
        items: root.minuteItems
        startIndex: root.startMinutes
        onTurned: root.report()
    }
    PickerWheel {
        id: seconds
        objectName: "secondsWheel"
        width: root.width / (root.showsHours ? 3 : 2)
        height: root.wheelHeight
        items: root.minuteItems
        startIndex: root.startSeconds
        onTurned: root.report()
    }
}

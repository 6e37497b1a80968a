pragma Singleton
import QtQuick

// Text sizes of the platform's text styles, in points, and the fixed colours.
QtObject {
    readonly property int title2: 22
    readonly property int headline: 17
    readonly property int subheadline: 15
    readonly property int caption: 12
    readonly property int caption2: 11

    readonly property int padding: 16   // the platform's default padding
    readonly property int spacing: 8    // the platform's default stack spacing

    readonly property color background: "black"
    readonly property color text: "white"
    readonly property color secondaryText: "#8E8E93"
    readonly property color track: "#3A3A3C"
}

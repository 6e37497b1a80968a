import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// A rank picture with the shine sweeping over it: a second copy of the
// picture at 50 % painted only through a diagonal white band (the stops of
// RankStyle.shineStops for the animation value), masked by the picture's own
// pixels. The band crosses once every RankStyle.shineCycleMs while the item
// lives; where shaders do not run the picture stays plain.
Item {
    id: root
    property url source
    property real size: 100
    // 0..1, repeating; other drivers may bind their own value.
    property real t
    readonly property var stops: RankStyle.shineStops(root.t)
    width: root.size
    height: root.size

    // False stops the sweep (a picture off the screen asks for no frame).
    property bool sweeping: true

    NumberAnimation on t {
        from: 0; to: 1; duration: RankStyle.shineCycleMs; loops: Animation.Infinite
        running: root.sweeping
    }

    Image {
        id: picture
        objectName: "rankPicture"
        anchors.fill: parent
        source: root.source
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 2 * root.size
        sourceSize.height: 2 * root.size
    }
    LinearGradient {
        id: band
        anchors.fill: parent
        visible: false
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        gradient: Gradient {
            GradientStop { position: root.stops[0]; color: "transparent" }
            GradientStop { position: root.stops[1]; color: "transparent" }
            GradientStop { position: root.stops[2]; color: "white" }
            GradientStop { position: root.stops[3]; color: "transparent" }
            GradientStop { position: root.stops[4]; color: "transparent" }
        }
    }
    OpacityMask {
        objectName: "rankShine"
        anchors.fill: parent
        visible: GraphicsInfo.api !== GraphicsInfo.Software
        opacity: 0.5
        source: band
        maskSource: picture
    }
}

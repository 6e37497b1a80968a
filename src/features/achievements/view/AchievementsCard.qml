import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// The frame of every achievements card: the backdrop frosted behind it
// (sigma 12), the tint's glass (a diagonal gradient, radius 24, a thin white
// border) and the padding of 24 around the content, clipped to the corners.
Item {
    id: root
    property color tint: AchievementsTokens.amber
    property Item backdrop: null
    default property alias content: holder.data

    readonly property real radius: AchievementsTokens.cardRadius * ScreenScale.radiusFactor
    readonly property real padding: AchievementsTokens.cardPadding * ScreenScale.widthFactor
    readonly property var glass: AchievementsTokens.cardGlass(root.tint)
    readonly property bool shaders: GraphicsInfo.api !== GraphicsInfo.Software

    implicitHeight: holder.childrenRect.height + 2 * root.padding

    BackdropFrost {
        anchors.fill: parent
        backdrop: root.backdrop
        sigma: AchievementsTokens.frostSigma
        radius: root.radius
    }
    Rectangle {
        id: shape
        anchors.fill: parent
        radius: root.radius
        visible: false
    }
    LinearGradient {
        anchors.fill: parent
        visible: root.shaders
        source: shape
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        gradient: Gradient {
            GradientStop { position: 0; color: root.glass[0] }
            GradientStop { position: 1; color: root.glass[1] }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.shaders ? "transparent" : root.glass[0]
        border.width: AchievementsTokens.cardBorderWidth
        border.color: AchievementsTokens.cardBorderColor
    }
    Item {
        id: holder
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        height: childrenRect.height
    }
}

import QtQuick
import QtQuick.Shapes
import Korvella

// A speech bubble of either side around its content: the user's at the end
// edge in the accent blue, the coach's at the start edge; at most 78 % of
// the width wide, the sharp corner on the speaker's side. Its layout holder
// decides every side, colour and corner.
Item {
    id: root
    objectName: "chatBubble"

    property bool isUser: false
    // The bubble's content, laid out at its natural width up to the bubble's limit.
    default property alias content: inner.data

    readonly property ChatBubbleLayout layout: ChatBubbleLayout {
        isUser: root.isUser
        rightToLeft: root.LayoutMirroring.enabled
    }
    readonly property real padX: root.layout.paddingHorizontal * ScreenScale.widthFactor
    readonly property real padY: root.layout.paddingVertical * ScreenScale.heightFactor
    readonly property real maxWidth: Math.min(root.width - (root.layout.marginLeft + root.layout.marginRight) * ScreenScale.widthFactor,
                                              (root.Window.window ? root.Window.window.width : root.width) * root.layout.maxWidthFraction)
    // The width the content may use.
    readonly property real contentWidth: Math.max(0, root.maxWidth - 2 * root.padX)

    implicitHeight: bubble.height + 2 * root.layout.marginVertical * ScreenScale.heightFactor

    Item {
        id: bubble
        objectName: "chatBubbleBody"
        LayoutMirroring.enabled: false
        width: Math.min(root.maxWidth, inner.childrenRect.width + 2 * root.padX)
        height: inner.childrenRect.height + 2 * root.padY
        y: root.layout.marginVertical * ScreenScale.heightFactor
        x: root.layout.atRight ? root.width - width - root.layout.marginRight * ScreenScale.widthFactor
                               : root.layout.marginLeft * ScreenScale.widthFactor

        Shape {
            anchors.fill: parent
            ShapePath {
                id: path
                readonly property real tl: root.layout.radiusTopLeft * ScreenScale.radiusFactor
                readonly property real tr: root.layout.radiusTopRight * ScreenScale.radiusFactor
                readonly property real bl: root.layout.radiusBottomLeft * ScreenScale.radiusFactor
                readonly property real br: root.layout.radiusBottomRight * ScreenScale.radiusFactor
                strokeWidth: -1
                fillColor: root.layout.color
                startX: path.tl
                startY: 0
                PathLine { x: bubble.width - path.tr; y: 0 }
                PathArc { x: bubble.width; y: path.tr; radiusX: path.tr; radiusY: path.tr }
                PathLine { x: bubble.width; y: bubble.height - path.br }
                PathArc { x: bubble.width - path.br; y: bubble.height; radiusX: path.br; radiusY: path.br }
                PathLine { x: path.bl; y: bubble.height }
                PathArc { x: 0; y: bubble.height - path.bl; radiusX: path.bl; radiusY: path.bl }
                PathLine { x: 0; y: path.tl }
                PathArc { x: path.tl; y: 0; radiusX: path.tl; radiusY: path.tl }
            }
        }
        Item {
            id: inner
            LayoutMirroring.enabled: root.LayoutMirroring.enabled
            LayoutMirroring.childrenInherit: true
            x: root.padX
            y: root.padY
            width: root.contentWidth
        }
    }
}

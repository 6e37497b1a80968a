import QtQuick
import QtQuick.Shapes
import Korvella

// A tappable title-and-value box: a 5 gap above a flat box 10 % lighter than
// the page, with its own corner radii (start and end follow the layout),
// padded 10 by 15. While loading it shows one skeleton bar; otherwise the
// title in bold and the value below in the primary colour, at most two lines.
Item {
    id: root
    objectName: "workoutSettingBox"

    property string title: ""
    property string value: ""
    property bool loading: false
    property real topStartRadius: 10 * ScreenScale.radiusFactor
    property real topEndRadius: 10 * ScreenScale.radiusFactor
    property real bottomStartRadius: 10 * ScreenScale.radiusFactor
    property real bottomEndRadius: 10 * ScreenScale.radiusFactor
    property color boxColor: "#3F3F7A"

    signal tapped()

    readonly property bool mirrored: root.LayoutMirroring.enabled
    readonly property real tl: root.mirrored ? root.topEndRadius : root.topStartRadius
    readonly property real tr: root.mirrored ? root.topStartRadius : root.topEndRadius
    readonly property real bl: root.mirrored ? root.bottomEndRadius : root.bottomStartRadius
    readonly property real br: root.mirrored ? root.bottomStartRadius : root.bottomEndRadius

    implicitHeight: (5 + 30) * ScreenScale.heightFactor + Math.max(content.implicitHeight, 20 * ScreenScale.heightFactor)

    Shape {
        id: box
        objectName: "settingBoxShape"
        y: 5 * ScreenScale.heightFactor
        width: root.width
        height: root.height - 5 * ScreenScale.heightFactor
        ShapePath {
            strokeColor: "transparent"
            fillColor: root.boxColor
            startX: root.tl; startY: 0
            PathLine { x: box.width - root.tr; y: 0 }
            PathArc { x: box.width; y: root.tr; radiusX: root.tr; radiusY: root.tr }
            PathLine { x: box.width; y: box.height - root.br }
            PathArc { x: box.width - root.br; y: box.height; radiusX: root.br; radiusY: root.br }
            PathLine { x: root.bl; y: box.height }
            PathArc { x: 0; y: box.height - root.bl; radiusX: root.bl; radiusY: root.bl }
            PathLine { x: 0; y: root.tl }
            PathArc { x: root.tl; y: 0; radiusX: root.tl; radiusY: root.tl }
        }
    }

    Column {
        id: content
        x: 10 * ScreenScale.widthFactor
        width: root.width - 20 * ScreenScale.widthFactor
        anchors.verticalCenter: box.verticalCenter
        spacing: 2 * ScreenScale.heightFactor
        Skeleton {
            objectName: "settingBoxSkeleton"
            visible: root.loading
            width: parent.width
            height: 20 * ScreenScale.heightFactor
            animate: root.loading
        }
        Text {
            objectName: "settingBoxTitle"
            visible: !root.loading
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
            elide: Text.ElideRight
        }
        Text {
            objectName: "settingBoxValue"
            visible: !root.loading
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.value
            textFormat: Text.PlainText
            color: AppTheme.primary
            font.bold: true
            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    TapHandler {
        onTapped: root.tapped()
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// One card of the insights demo: rounded (radius 28), frosted (its window
// into the demo's one backdrop blur, at sigma 20, shared by all cards), a diagonal
// gradient in the page's tint, a thin white border and a soft shadow. A
// header row (the icon on a small cyan tile, when the page has one, then the
// title over the subtitle), and 24 below it a faint rounded box that the
// page's content fills. Without a backdrop the card keeps its tint alone.
// Nothing on it takes a tap.
Item {
    id: root
    objectName: "insightsChartCard"

    required property DemoInsightsModel model
    required property var page
    default property alias content: box.data
    // The blur of what lies behind the cards, shared by them; none: the
    // tint alone.
    property BackdropBlur blur: null

    readonly property real radius: root.model.cardRadius * ScreenScale.radiusFactor
    readonly property real padding: 20 * ScreenScale.widthFactor

    RectangularGlow {
        objectName: "insightsCardShadow"
        anchors.fill: body
        anchors.topMargin: 6 * ScreenScale.heightFactor
        glowRadius: 14 * ScreenScale.radiusFactor
        spread: 0.1
        cornerRadius: root.radius + glowRadius
        color: root.model.shadowColor
    }
    Item {
        id: body
        objectName: "insightsCardBody"
        anchors.fill: parent
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: body.width
                height: body.height
                radius: root.radius
                color: root.model.textColor
            }
        }
        BackdropWindow {
            objectName: "insightsCardBlur"
            anchors.fill: parent
            blur: root.blur
        }
        LinearGradient {
            objectName: "insightsCardTint"
            anchors.fill: parent
            start: Qt.point(0, 0)
            end: Qt.point(width, height)
            gradient: Gradient {
                GradientStop { position: 0; color: root.page.tintStart }
                GradientStop { position: 1; color: root.page.tintEnd }
            }
        }
    }
    Rectangle {
        objectName: "insightsCardBorder"
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 1
        border.color: root.model.borderColor
    }

    Row {
        id: header
        objectName: "insightsCardHeader"
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: 12 * ScreenScale.widthFactor
        Rectangle {
            objectName: "insightsCardIconTile"
            visible: root.page.hasIcon
            anchors.verticalCenter: parent.verticalCenter
            width: 36 * ScreenScale.widthFactor
            height: width
            radius: 10 * ScreenScale.radiusFactor
            color: root.model.cyan
            Text {
                anchors.centerIn: parent
                text: root.page.icon
                font.family: root.page.iconFamily
                font.pixelSize: 20 * ScreenScale.fontFactor
                color: root.model.textColor
            }
        }
        Column {
            width: header.width - (root.page.hasIcon ? 36 * ScreenScale.widthFactor + header.spacing : 0)
            spacing: 2 * ScreenScale.heightFactor
            Text {
                objectName: "insightsCardTitle"
                width: parent.width
                textFormat: Text.PlainText
                text: root.page.title
                color: root.model.textColor
                font.pixelSize: 20 * ScreenScale.fontFactor
                font.weight: Font.ExtraBold
                elide: Text.ElideRight
            }
            Text {
                objectName: "insightsCardSubtitle"
                width: parent.width
                textFormat: Text.PlainText
                text: root.page.subtitle
                color: root.model.mutedColor
                font.pixelSize: 12 * ScreenScale.fontFactor
                elide: Text.ElideRight
            }
        }
    }

    Rectangle {
        id: box
        objectName: "insightsCardBox"
        x: root.padding
        anchors.top: header.bottom
        anchors.topMargin: 24 * ScreenScale.heightFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.padding
        width: root.width - 2 * root.padding
        radius: 16 * ScreenScale.radiusFactor
        color: root.model.boxColor
    }
}

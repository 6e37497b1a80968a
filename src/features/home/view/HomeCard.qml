import QtQuick
import Korvella

// The frame of every home card: the panel, the content (faded out while a
// section opens) and the title pill over the panel's top edge; a tap anywhere
// runs `tapped`.
Item {
    id: root
    required property string title
    required property bool sectionOpen
    // The card's content goes here.
    default property alias content: contentArea.data
    signal tapped()

    Rectangle {
        id: panel
        objectName: "homeCardPanel"
        y: 15 * ScreenScale.heightFactor
        width: parent.width
        height: parent.height - 15 * ScreenScale.heightFactor
        radius: 30 * ScreenScale.radiusFactor
        color: "#2D2D68"
    }

    Item {
        id: contentArea
        objectName: "homeCardContent"
        y: 15 * ScreenScale.heightFactor
        width: parent.width
        height: parent.height - 15 * ScreenScale.heightFactor
        clip: true
        opacity: root.sectionOpen ? 0 : 1
        Behavior on opacity {
            NumberAnimation { duration: 400; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0] }
        }
    }

    Rectangle {
        objectName: "homeCardTitlePill"
        anchors.horizontalCenter: parent.horizontalCenter
        width: titleText.implicitWidth + 30 * ScreenScale.widthFactor
        height: titleText.implicitHeight + 10 * ScreenScale.heightFactor
        radius: height / 2
        color: "#007AFF"
        opacity: root.sectionOpen ? 0 : 1
        Behavior on opacity {
            NumberAnimation { duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0] }
        }
        Text {
            id: titleText
            objectName: "homeCardTitle"
            anchors.centerIn: parent
            text: root.title
            textFormat: Text.PlainText
            color: "white"
            font.weight: Font.DemiBold
            font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
        }
    }

    TapHandler {
        onTapped: root.tapped()
    }
}

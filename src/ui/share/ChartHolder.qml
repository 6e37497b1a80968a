import QtQuick
import QtQuick.Layouts
import Korvella

// The share frame: a coloured box (corner radius 15, square while captured)
// with the title centred, the subtitle under it, the share icon at the end of
// the title row (not while captured), the framed content, and the logo when
// asked for or while captured. The icon starts the controller's share.
Item {
    id: root
    objectName: "chartHolder"
    required property ShareCardController controller
    property string title: ""
    property string subtitle: ""
    property color backgroundColor: "#2D2D68"
    property color textColor: "white"
    property real horizontalPadding: 20 * ScreenScale.widthFactor
    property real horizontalMargin: 20 * ScreenScale.widthFactor
    // The framed content.
    property Component content: null
    // A fixed height for the whole frame (the content takes what the title
    // and the logo leave); the content's own height when not above 0.
    property real frameHeight: 0
    // The logo's width, in design units.
    property real logoWidth: 90
    // Hides the share icon while a host captures the frame itself.
    property bool shareIconHidden: false
    // The coloured frame itself, as the share captures it.
    readonly property Item captureArea: area

    implicitWidth: area.implicitWidth + 2 * root.horizontalMargin
    implicitHeight: area.implicitHeight

    Rectangle {
        id: area
        objectName: "chartHolderArea"
        x: root.horizontalMargin
        width: root.width - 2 * root.horizontalMargin
        implicitWidth: column.implicitWidth + 2 * root.horizontalPadding
        implicitHeight: root.frameHeight > 0 ? root.frameHeight
                                             : column.implicitHeight + 20 * ScreenScale.heightFactor
        height: implicitHeight
        radius: root.controller.cornerRadius
        color: root.backgroundColor

        ColumnLayout {
            id: column
            x: root.horizontalPadding
            y: 10 * ScreenScale.heightFactor
            width: area.width - 2 * root.horizontalPadding
            height: root.frameHeight > 0 ? area.height - 20 * ScreenScale.heightFactor : implicitHeight
            spacing: 2 * ScreenScale.heightFactor

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(titleText.implicitHeight, shareIcon.implicitHeight)
                Text {
                    id: titleText
                    objectName: "shareCardTitle"
                    anchors.centerIn: parent
                    width: parent.width - 2 * shareIcon.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: root.title
                    textFormat: Text.PlainText
                    color: root.textColor
                    font.bold: true
                    font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                }
                Text {
                    id: shareIcon
                    objectName: "shareCardShareIcon"
                    readonly property var icons: ({ share: root.controller.shareIcon })
                    visible: root.controller.showsShareIcon && !root.shareIconHidden
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: icons.share.glyph
                    font.family: icons.share.family
                    font.weight: icons.share.weight
                    font.pixelSize: icons.share.size * ScreenScale.fontFactor
                    color: root.textColor
                    MouseArea {
                        objectName: "shareCardShareButton"
                        anchors.fill: parent
                        anchors.margins: -10
                        onClicked: root.controller.share(area, shareIcon)
                    }
                }
            }
            Text {
                objectName: "shareCardSubtitle"
                visible: root.subtitle.length > 0
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.subtitle
                textFormat: Text.PlainText
                color: root.textColor
                font.bold: true
                font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
            }
            Loader {
                objectName: "shareCardContent"
                Layout.fillWidth: true
                Layout.fillHeight: root.frameHeight > 0
                sourceComponent: root.content
            }
            KorvellaLogo {
                objectName: "shareCardLogo"
                visible: root.controller.logoVisible
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: root.logoWidth * ScreenScale.widthFactor
                Layout.preferredHeight: root.logoWidth * ScreenScale.widthFactor * implicitHeight / Math.max(1, implicitWidth)
                color: root.textColor
            }
        }
    }
}

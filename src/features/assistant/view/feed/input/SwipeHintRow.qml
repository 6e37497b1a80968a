pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The hint below the target-weight ruler: the arrow sways and pulses as its
// model's clock runs, which runs while this view is shown.
Item {
    id: root

    required property SwipeHintRowModel model

    implicitWidth: column.implicitWidth + 120 * ScreenScale.widthFactor
    implicitHeight: column.implicitHeight + 32 * ScreenScale.heightFactor

    function follow() {
        if (root.visible)
            root.model.start()
        else
            root.model.stop()
    }
    onVisibleChanged: root.follow()
    Component.onCompleted: root.follow()
    Component.onDestruction: if (root.model) root.model.stop()

    Column {
        id: column
        anchors.centerIn: parent
        width: root.width - 120 * ScreenScale.widthFactor
        spacing: 8 * ScreenScale.heightFactor

        Text {
            objectName: "swipeHintArrow"
            anchors.horizontalCenter: parent.horizontalCenter
            // The sway is a screen direction: it stays when the layout mirrors.
            anchors.horizontalCenterOffset: root.model.arrowOffset * ScreenScale.widthFactor
                                            * (root.LayoutMirroring.enabled ? -1 : 1)
            text: root.model.arrowIcon.glyph
            font.family: root.model.arrowIcon.family
            font.weight: root.model.arrowIcon.weight
            font.pixelSize: 32 * ScreenScale.fontFactor
            textFormat: Text.PlainText
            color: "white"
            opacity: root.model.arrowOpacity
        }
        Text {
            objectName: "swipeHintText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model.text
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.5)
            font.pixelSize: 13 * ScreenScale.fontFactor
        }
    }
}

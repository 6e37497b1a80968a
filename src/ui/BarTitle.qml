import QtQuick
import Korvella

// A page bar's one-line title, centred, that keeps clear of the bar's
// buttons: it takes at most the width between `sideRoom` on either side and
// elides at its end beyond that.
Text {
    id: title
    // The room the bar's buttons take on each side, from the bar's edge.
    property real sideRoom: 16 * ScreenScale.widthFactor

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: parent ? Math.min(implicitWidth, Math.max(0, parent.width - 2 * title.sideRoom)) : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    elide: Text.ElideRight
    maximumLineCount: 1
    textFormat: Text.PlainText
}

import QtQuick
import Korvella

// The plateau alert, tinted orange: the days of the plateau and the advice.
TintedInsightBox {
    objectName: "plateauAlert"
    textSize: 13
    textColor: Qt.rgba(1, 1, 1, 0.8)
    textWeight: Font.DemiBold
    lineHeight: 1.0
}

import QtQuick
import Korvella

// The projected goal date, tinted green.
TintedInsightBox {
    objectName: "goalProjectionBanner"
    fillOpacity: 0.10
    borderOpacity: 0.20
    textSize: 13
    textColor: Qt.rgba(1, 1, 1, 0.8)
    lineHeight: 1.0
}

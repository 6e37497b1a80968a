import QtQuick
import Korvella

// The daily fluctuation tip, tinted blue.
TintedInsightBox {
    objectName: "fluctuationTip"
}

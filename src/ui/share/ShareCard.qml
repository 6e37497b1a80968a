import QtQuick
import Korvella

// A shareable card: the share frame (ChartHolder) with these values.
ChartHolder {
    objectName: "shareCard"
}

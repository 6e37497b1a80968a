import QtQuick
import Korvella

// The cardio symbol: one filled pulse line, red, without an outline.
MultiPaintHolder {
    objectName: "cardioPath"
}

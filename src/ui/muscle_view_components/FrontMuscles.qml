import QtQuick
import Korvella

// The front figure: eleven layers, abs at the bottom, traps on top.
MultiPaintHolder {
    objectName: "frontMuscles"
}

import QtQuick
import Korvella

// The back figure: twelve layers, calves at the bottom, triceps on top.
MultiPaintHolder {
    objectName: "backMuscles"
}

import QtQuick
import Korvella

// The body of a set card: the set's sub-row.
SetSubRow {
    objectName: "setRow"
}

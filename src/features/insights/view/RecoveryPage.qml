import QtQuick
import Korvella

// The recovery tab: an empty page.
Item {
    objectName: "recoveryPage"
}

import QtQuick

// The recovery tab: an empty page.
Item {
    objectName: "recoveryPage"
}

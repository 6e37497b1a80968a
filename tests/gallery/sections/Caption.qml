import QtQuick

// The state a gallery row shows, in small grey type.
Text {
    color: "#A0A0C0"
    font.pixelSize: 11
    textFormat: Text.PlainText
}

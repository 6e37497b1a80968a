import QtQuick

// A gallery section's heading.
Text {
    x: 12
    color: "white"
    font.pixelSize: 18
    font.weight: 700
    textFormat: Text.PlainText
}

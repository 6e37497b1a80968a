import QtQuick

// A gallery section's heading, white on the gallery's navy, wrapped inside
// the section's width.
Text {
    x: 12
    width: parent ? parent.width - 24 : implicitWidth
    wrapMode: Text.Wrap
    color: "white"
    font.pixelSize: 18
    font.weight: 700
    textFormat: Text.PlainText
}

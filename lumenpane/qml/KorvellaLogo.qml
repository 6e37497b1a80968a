import QtQuick

// The product logo without its subtitle, fitted into the given frame.
Image {
    source: "korvella_logo_no_subtitle.svg"
    fillMode: Image.PreserveAspectFit
    sourceSize: Qt.size(width, height)
    smooth: true
}

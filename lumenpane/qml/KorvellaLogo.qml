import QtQuick

// The product logo without its subtitle, fitted into the given frame.
Image {
    id: image
    source: "korvella_logo_no_subtitle.svg"
    fillMode: Image.PreserveAspectFit
    sourceSize.width: Math.round(image.width)
    sourceSize.height: Math.round(image.height)
    smooth: true
}

import QtQuick

// A symbol of our own drawing, sized like text of `pointSize`.
Image {
    id: image
    required property string symbol   // file name without ".svg"
    property int pointSize: 12
    source: symbol + ".svg"
    width: pointSize * 1.2
    height: pointSize * 1.2
    sourceSize.width: Math.round(image.width)
    sourceSize.height: Math.round(image.height)
    fillMode: Image.PreserveAspectFit
    smooth: true
}

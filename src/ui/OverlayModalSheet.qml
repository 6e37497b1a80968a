import QtQuick
import Korvella

// A page of the overlay sheet host shown as a dimmed modal bottom sheet: the
// page named by `source`, with its properties and the `navigator` that closes
// it. A tap outside closes it too.
DimmedSheetFrame {
    id: root
    objectName: "overlayModalSheet"

    required property url source
    required property var sheetProperties
    required property OverlaySheetCloser navigator

    // The kit's sheets draw their own background: the frame around them matches it.
    sheetColor: ColorShades.lighten("#1E213E", 0.2)
    onDismissed: root.navigator.pop()

    Loader {
        id: page
        objectName: "overlayModalSheetPage"
        width: root.width
        Component.onCompleted: {
            const properties = Object.assign({}, root.sheetProperties)
            properties.navigator = root.navigator
            page.setSource(root.source, properties)
        }
    }
}

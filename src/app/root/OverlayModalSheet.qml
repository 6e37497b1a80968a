import QtQuick

// A modal sheet on the overlay's full-height page: the sheet at its own
// height along the bottom edge, over a dimmed backdrop that closes it when
// tapped. The sheet gets the navigator too, whose pop closes this page.
Item {
    id: root
    objectName: "overlayModalSheet"

    required property url sheetSource
    property var sheetProperties: ({})
    // Anything with an invokable pop().
    property var navigator: null

    Rectangle {
        objectName: "overlayModalSheetBackdrop"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.4)
        TapHandler {
            onTapped: {
                if (root.navigator)
                    root.navigator.pop()
            }
        }
    }
    Loader {
        id: sheet
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // The loader takes its sheet's implicit height.
        height: Math.min(sheet.implicitHeight, root.height)
        Component.onCompleted: {
            const properties = Object.assign({}, root.sheetProperties)
            properties.navigator = root.navigator
            sheet.setSource(root.sheetSource, properties)
        }
    }
}

import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Korvella

// The batch import: the spinner until the first pick returns, then the bar
// with its title and Change, the hint, the 3 : 4 grid with the pose badges
// and the stored layer, the set-all row, the import button and the privacy
// line; the pose picker sheet over it. Everything shown is the model's.
Rectangle {
    id: root
    objectName: "photoBatchImportPage"
    required property PhotoBatchImportModel model
    readonly property var colors: root.model.colors
    readonly property var icons: root.model.icons
    color: root.colors.background

    Component.onCompleted: root.model.viewShown()

    component IconText: Text {
        required property var icon
        text: icon.glyph
        font.family: icon.family
        font.pixelSize: icon.size * ScreenScale.fontFactor
        color: root.colors.white
    }

    BusyIndicator {
        objectName: "importSpinner"
        anchors.centerIn: parent
        visible: root.model.showSpinner
        running: visible
        palette.dark: root.colors.accent
    }

    Item {
        objectName: "importContent"
        anchors.fill: parent
        visible: !root.model.showSpinner

        // The bar: the title and Change.
        Item {
            id: bar
            anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
            height: 100 * ScreenScale.heightFactor
            Text {
                objectName: "importTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom; anchors.bottomMargin: 16 * ScreenScale.heightFactor
                text: root.model.title
                textFormat: Text.PlainText
                color: root.colors.white
                font.pixelSize: 17 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "importChange"
                anchors.right: parent.right; anchors.rightMargin: 16 * ScreenScale.widthFactor
                anchors.bottom: parent.bottom; anchors.bottomMargin: 16 * ScreenScale.heightFactor
                visible: root.model.changeVisible
                text: Translations.current.text("change")
                color: root.colors.accent
                font.pixelSize: 16 * ScreenScale.fontFactor
                TapHandler { onTapped: root.model.change() }
            }
        }

        Text {
            id: hint
            objectName: "importHint"
            anchors.top: bar.bottom
            anchors.left: parent.left; anchors.right: parent.right
            anchors.leftMargin: 16 * ScreenScale.widthFactor; anchors.rightMargin: 16 * ScreenScale.widthFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Translations.current.text("tapPhotoToChangePose")
            color: root.colors.white60
            font.pixelSize: 14 * ScreenScale.fontFactor
        }

        GridView {
            id: grid
            objectName: "importGrid"
            anchors.top: hint.bottom; anchors.topMargin: 12 * ScreenScale.heightFactor
            anchors.bottom: footer.top; anchors.bottomMargin: 12 * ScreenScale.heightFactor
            anchors.left: parent.left; anchors.right: parent.right
            // Each cell keeps its gap at its end: the grid reaches that far past the margin.
            anchors.leftMargin: 16 * ScreenScale.widthFactor; anchors.rightMargin: 16 * ScreenScale.widthFactor - grid.gap
            clip: true
            readonly property real gap: 8 * ScreenScale.widthFactor
            cellWidth: width / 3
            cellHeight: (cellWidth - gap) * 4 / 3 + gap
            model: root.model.tiles
            delegate: Item {
                id: tile
                required property int tileIndex
                required property string source
                required property string badge
                required property bool stored
                objectName: "importTile_" + tileIndex
                width: grid.cellWidth
                height: grid.cellHeight
                Rectangle {
                    anchors.fill: parent
                    anchors.rightMargin: grid.gap; anchors.bottomMargin: grid.gap
                    radius: 10 * ScreenScale.radiusFactor
                    color: root.colors.tile
                    clip: true
                    Image {
                        anchors.fill: parent
                        source: tile.source
                        // Decoded at the tile's size, never the whole picture.
                        sourceSize.width: width * Screen.devicePixelRatio
                        sourceSize.height: height * Screen.devicePixelRatio
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                    }
                    Rectangle {
                        objectName: "importStored_" + tile.tileIndex
                        anchors.fill: parent
                        visible: tile.stored
                        color: root.colors.storedLayer
                        IconText { anchors.centerIn: parent; icon: root.icons.check; color: root.colors.green }
                    }
                    Rectangle {
                        objectName: "importBadge_" + tile.tileIndex
                        anchors.top: parent.top; anchors.right: parent.right
                        anchors.margins: 6 * ScreenScale.widthFactor
                        width: Math.max(height, badgeText.implicitWidth + 10 * ScreenScale.widthFactor)
                        height: 22 * ScreenScale.heightFactor
                        radius: height / 2
                        color: root.colors.accent
                        Text {
                            id: badgeText
                            anchors.centerIn: parent
                            text: tile.badge
                            textFormat: Text.PlainText
                            color: root.colors.white
                            font.pixelSize: 11 * ScreenScale.fontFactor
                            font.bold: true
                        }
                    }
                    TapHandler { enabled: root.model.tilesTappable; onTapped: root.model.tapTile(tile.tileIndex) }
                }
            }
        }

        Column {
            id: footer
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            anchors.leftMargin: 16 * ScreenScale.widthFactor; anchors.rightMargin: 16 * ScreenScale.widthFactor
            // Above the app's floating back button and coach.
            anchors.bottomMargin: 96 * ScreenScale.heightFactor
            spacing: 12 * ScreenScale.heightFactor

            Row {
                objectName: "importSetAll"
                visible: root.model.setAllVisible
                spacing: 8 * ScreenScale.widthFactor
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Translations.current.text("setAllTo")
                    color: root.colors.white60
                    font.pixelSize: 14 * ScreenScale.fontFactor
                }
                Repeater {
                    model: root.model.setAllChips
                    delegate: Rectangle {
                        id: setChip
                        required property var modelData
                        required property int index
                        objectName: "importSetAll_" + index
                        width: 40 * ScreenScale.widthFactor
                        height: 30 * ScreenScale.heightFactor
                        radius: height / 2
                        color: root.colors.chip
                        Text {
                            anchors.centerIn: parent
                            text: setChip.modelData.letter
                            textFormat: Text.PlainText
                            color: root.colors.white
                            font.pixelSize: 13 * ScreenScale.fontFactor
                            font.bold: true
                        }
                        TapHandler { onTapped: root.model.setAll(setChip.modelData.pose) }
                    }
                }
            }

            Rectangle {
                objectName: "importButton"
                width: parent.width
                height: 52 * ScreenScale.heightFactor
                radius: 20 * ScreenScale.radiusFactor
                color: root.model.isSaving ? root.colors.green : root.colors.accent
                Text {
                    objectName: "importButtonLabel"
                    anchors.centerIn: parent
                    text: root.model.buttonLabel
                    textFormat: Text.PlainText
                    color: root.colors.white
                    font.pixelSize: 16 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                }
                TapHandler { enabled: root.model.buttonEnabled; onTapped: root.model.saveAll() }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                spacing: 6 * ScreenScale.widthFactor
                IconText { icon: root.icons.lock; color: root.colors.green }
                Text {
                    width: Math.min(implicitWidth, footer.width - 30 * ScreenScale.widthFactor)
                    text: Translations.current.text("photosPrivateOnDevice")
                    wrapMode: Text.WordWrap
                    color: root.colors.white60
                    font.pixelSize: 12 * ScreenScale.fontFactor
                }
            }
        }
    }

    // ---- The pose picker ----
    Rectangle {
        objectName: "importPoseBarrier"
        anchors.fill: parent
        visible: root.model.sheetOpen
        color: root.colors.barrier
        TapHandler { onTapped: root.model.dismissSheet() }
    }
    Rectangle {
        objectName: "importPoseSheet"
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        visible: root.model.sheetOpen
        height: sheetColumn.implicitHeight + 116 * ScreenScale.heightFactor
        radius: 20 * ScreenScale.radiusFactor
        color: root.colors.sheet
        TapHandler {}
        Column {
            id: sheetColumn
            anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
            anchors.topMargin: 20 * ScreenScale.heightFactor
            spacing: 16 * ScreenScale.heightFactor
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Translations.current.text("selectPose")
                color: root.colors.white
                font.pixelSize: 17 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
            }
            Row {
                id: optionRow
                anchors.horizontalCenter: parent.horizontalCenter
                readonly property real optionWidth: (root.width - 32 * ScreenScale.widthFactor - 3 * spacing) / 4
                spacing: 8 * ScreenScale.widthFactor
                Repeater {
                    model: root.model.sheetOptions
                    delegate: Rectangle {
                        id: option
                        required property var modelData
                        required property int index
                        objectName: "importPoseOption_" + index
                        width: optionRow.optionWidth
                        height: 130 * ScreenScale.heightFactor
                        radius: 12 * ScreenScale.radiusFactor
                        color: option.modelData.selected ? root.colors.accentTint : root.colors.clear
                        border.width: option.modelData.selected ? 2 : 0
                        border.color: root.colors.accent
                        Behavior on color { ColorAnimation { duration: 200 } }
                        Image {
                            id: silhouette
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.top: parent.top; anchors.topMargin: 10 * ScreenScale.heightFactor
                            height: 80 * ScreenScale.heightFactor
                            width: parent.width
                            sourceSize.height: height
                            source: option.modelData.source
                            fillMode: Image.PreserveAspectFit
                            visible: GraphicsInfo.api !== GraphicsInfo.OpenGL
                            opacity: option.modelData.selected ? 1 : 0.4
                        }
                        ColorOverlay {
                            anchors.fill: silhouette
                            source: silhouette
                            visible: GraphicsInfo.api === GraphicsInfo.OpenGL
                            color: option.modelData.selected ? root.colors.accent : root.colors.white40
                            Behavior on color { ColorAnimation { duration: 200 } }
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom; anchors.bottomMargin: 10 * ScreenScale.heightFactor
                            text: option.modelData.label
                            textFormat: Text.PlainText
                            color: option.modelData.selected ? root.colors.accent : root.colors.white
                            font.pixelSize: 13 * ScreenScale.fontFactor
                        }
                        TapHandler { onTapped: root.model.choosePose(option.modelData.pose) }
                    }
                }
            }
        }
    }
}

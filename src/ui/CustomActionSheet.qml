import QtQuick
import QtQuick.Layouts
import Korvella

// The standard list of choices in a bottom sheet: the optional header (kept
// above the keyboard), one row per option in order, and a gap of 100 at the
// bottom, in a sheet frame without grab handle. The list scrolls from its
// bottom: it opens showing the last rows. A row runs its option's action and
// leaves the sheet open. A drag-resizable sheet inside that reaches its
// minimum pops the sheet's route, once.
Flickable {
    id: root
    objectName: "customActionSheet"

    property list<ActionSheetOption> options
    // A view (a column) above the options.
    property Component header: null
    // The navigator of the sheet's route: anything with an invokable pop().
    property QtObject navigator: null
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.navigator
    }

    implicitHeight: Math.min(wrapper.implicitHeight, root.Window.height > 0 ? root.Window.height : wrapper.implicitHeight)
    contentWidth: width
    contentHeight: wrapper.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    // Reverse scrolling: the bottom stays in view as the content or the
    // sheet changes size.
    function showBottom() {
        root.contentY = Math.max(0, root.contentHeight - root.height)
    }
    onContentHeightChanged: showBottom()
    // The header's natural place moves with the sheet and with its scroll
    // position: while the window resizes, the height can change before the
    // content does, and the header passes through a scrolled place.
    onHeightChanged: {
        showBottom()
        avoider.remeasure()
    }
    onYChanged: avoider.remeasure()
    onContentYChanged: avoider.remeasure()

    BottomSheetWrapper {
        id: wrapper
        width: root.width
        height: implicitHeight
        showHandle: false

        ColumnLayout {
            id: column
            objectName: "actionSheetColumn"
            width: wrapper.width
            spacing: 0

            AvoidTheKeyboard {
                id: avoider
                objectName: "actionSheetHeaderAvoider"
                visible: root.header !== null
                Layout.fillWidth: true
                Layout.preferredHeight: root.header !== null ? headerLoader.implicitHeight + avoider.padding : 0
                extraOffset: 0
                measured: headerLoader

                Loader {
                    id: headerLoader
                    objectName: "actionSheetHeader"
                    width: parent.width
                    height: implicitHeight
                    sourceComponent: root.header
                }
            }

            Repeater {
                model: root.options
                delegate: Item {
                    id: row
                    objectName: "actionSheetOption_" + index
                    required property int index
                    required property ActionSheetOption modelData
                    Layout.fillWidth: true
                    implicitHeight: Math.max(55 * ScreenScale.heightFactor, button.implicitHeight + 10)

                    Rectangle {
                        id: button
                        objectName: "actionSheetOptionButton_" + row.index
                        x: 20 * ScreenScale.widthFactor
                        y: 5 * ScreenScale.heightFactor
                        width: row.width - 40 * ScreenScale.widthFactor
                        height: row.height - 10 * ScreenScale.heightFactor
                        implicitHeight: texts.implicitHeight + 32 * ScreenScale.heightFactor
                        radius: 20 * ScreenScale.radiusFactor
                        // Read here: a delegate does not reach the sheet's own properties.
                        color: ColorShades.lighten("#1E213E", 0.3)
                        border.width: 1
                        border.color: ColorShades.lighten("#1E213E", 0.35)
                        opacity: row.modelData.disabled ? 0.5 : 1

                        ColumnLayout {
                            id: texts
                            x: 16 * ScreenScale.widthFactor
                            // Centred when the row's minimum height is the larger.
                            y: Math.max(16 * ScreenScale.heightFactor, (button.height - texts.implicitHeight) / 2)
                            width: button.width - 32 * ScreenScale.widthFactor
                            spacing: 0

                            RowLayout {
                                spacing: 0
                                Layout.fillWidth: true
                                Text {
                                    objectName: "actionSheetOptionIcon_" + row.index
                                    text: row.modelData.icon.glyph
                                    font.family: row.modelData.icon.family
                                    font.weight: row.modelData.icon.weight
                                    font.pixelSize: 20 * ScreenScale.fontFactor
                                    color: "white"
                                    textFormat: Text.PlainText
                                    Layout.preferredWidth: 20 * ScreenScale.widthFactor
                                    Layout.alignment: Qt.AlignVCenter
                                }
                                Item { Layout.preferredWidth: 10 * ScreenScale.widthFactor }
                                Text {
                                    objectName: "actionSheetOptionTitle_" + row.index
                                    text: row.modelData.title
                                    textFormat: Text.PlainText
                                    color: "white"
                                    font.pixelSize: 16 * ScreenScale.fontFactor
                                    font.weight: 700
                                    wrapMode: Text.Wrap
                                    horizontalAlignment: Text.AlignLeft
                                    Layout.fillWidth: true
                                }
                            }
                            Text {
                                objectName: "actionSheetOptionSubtitle_" + row.index
                                visible: row.modelData.subtitle !== ""
                                text: row.modelData.subtitle
                                textFormat: Text.PlainText
                                color: "white"
                                font.pixelSize: 14 * ScreenScale.fontFactor
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignLeft
                                Layout.fillWidth: true
                                Layout.rightMargin: 30 * ScreenScale.widthFactor
                            }
                        }

                        MouseArea {
                            objectName: "actionSheetOptionArea_" + row.index
                            anchors.fill: parent
                            enabled: !row.modelData.disabled
                            onClicked: row.modelData.pressed()
                        }
                    }
                }
            }

            Item {
                objectName: "actionSheetBottomGap"
                Layout.fillWidth: true
                Layout.preferredHeight: 100 * ScreenScale.heightFactor
            }
        }
    }
}

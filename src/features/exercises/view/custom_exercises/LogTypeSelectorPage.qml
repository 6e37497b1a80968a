import QtQuick
import QtQuick.Layouts
import Korvella

// The log type picker: it opens at 90 % of the window's height and closes
// when dragged down to 25 %. A centred heading, then one full-width button
// per offered type; the type it was opened with carries a check mark. A tap
// hands the type to the caller and closes the picker.
Item {
    id: root
    objectName: "logTypeSelectorPage"

    required property LogTypeSelector selector
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.selector
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        objectName: "logTypeSelectorSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.9

        BottomSheetWrapper {
            anchors.fill: parent

            Flickable {
                anchors.fill: parent
                contentWidth: width
                contentHeight: column.implicitHeight + 40
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ColumnLayout {
                    id: column
                    x: 20 * ScreenScale.widthFactor
                    width: parent.width - 40 * ScreenScale.widthFactor
                    spacing: 10 * ScreenScale.heightFactor

                    Text {
                        objectName: "logTypeSelectorTitle"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: Translations.current.text("selectLogType")
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: 20 * ScreenScale.fontFactor
                    }
                    // The delegates read the page's ids, which qmllint cannot follow into them.
                    // qmllint disable unqualified
                    Repeater {
                        model: root.selector.optionTexts
                        delegate: ActionButton {
                            id: option
                            required property int index
                            required property string modelData
                            objectName: "logTypeOption_" + option.index
                            Layout.fillWidth: true
                            color: ColorShades.lighten("#1E213E", 0.3)
                            cornerRadius: 16
                            title: option.modelData
                            leading: option.index === root.selector.checkedIndex ? checkMark : null
                            onClicked: root.selector.select(option.index)
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }
    }

    Component {
        id: checkMark
        Text {
            objectName: "logTypeCheck"
            // Material check.
            text: "\ue5ca"
            font.family: "Material Icons"
            font.pixelSize: 20 * ScreenScale.fontFactor
            color: "#007AFF"
            textFormat: Text.PlainText
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// The goal and activity level pickers: one row per option (icon, title and
// the subtitle where it has one); a choice goes to the model and the sheet
// closes.
Item {
    id: root
    objectName: "planChoiceSheet"
    property PlanChoiceSheetModel sheet: null
    property QtObject navigator: null
    readonly property SheetDragDismissal closer: SheetDragDismissal {
        navigator: root.navigator
    }
    implicitHeight: column.implicitHeight + 60 * ScreenScale.heightFactor

    BottomSheetWrapper {
        anchors.fill: parent
        showHandle: false
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 10 * ScreenScale.heightFactor
            Item { Layout.preferredHeight: 10 * ScreenScale.heightFactor }
            Repeater {
                model: root.sheet ? root.sheet.options : []
                delegate: Rectangle {
                    id: option
                    required property int index
                    required property var modelData
                    objectName: "planChoice_" + index
                    Layout.fillWidth: true
                    Layout.leftMargin: 20 * ScreenScale.widthFactor
                    Layout.rightMargin: 20 * ScreenScale.widthFactor
                    implicitHeight: texts.implicitHeight + 24 * ScreenScale.heightFactor
                    radius: 16 * ScreenScale.radiusFactor
                    color: ColorShades.lighten(AppTheme.background, 0.06)
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 16 * ScreenScale.widthFactor
                        anchors.rightMargin: 16 * ScreenScale.widthFactor
                        spacing: 12 * ScreenScale.widthFactor
                        Text {
                            text: option.modelData.icon.glyph
                            font.family: option.modelData.icon.family
                            font.pixelSize: 22 * ScreenScale.fontFactor
                            color: AppTheme.onSurface
                            textFormat: Text.PlainText
                        }
                        Column {
                            id: texts
                            Layout.fillWidth: true
                            Text {
                                width: parent.width
                                text: option.modelData.title
                                textFormat: Text.PlainText
                                color: AppTheme.onSurface
                                font.bold: true
                                font.pixelSize: 16 * ScreenScale.fontFactor
                            }
                            Text {
                                visible: option.modelData.subtitle !== ""
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: option.modelData.subtitle
                                textFormat: Text.PlainText
                                color: AppTheme.onSurface
                                opacity: 0.6
                                font.pixelSize: 13 * ScreenScale.fontFactor
                            }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            root.sheet.choose(option.index)
                            root.closer.close()
                        }
                    }
                }
            }
            // Clear of the coach's button floating over the sheet's foot.
            Item { Layout.preferredHeight: 70 * ScreenScale.heightFactor }
        }
    }
}

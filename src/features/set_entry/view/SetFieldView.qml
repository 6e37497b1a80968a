import QtQuick
import Korvella

// One value of a set on a set card. Every colour, text and flag comes from
// the field's holder; a tap anywhere binds the field to the workout keyboard.
// The rest time is one row (timer icon, label, value at the end); every other
// type shows its label above a centred value with its unit.
Item {
    id: root
    objectName: "setFieldView"

    // Drawn once the holder is there.
    property SetFieldCubit field: null

    implicitWidth: 120 * ScreenScale.widthFactor
    implicitHeight: content.implicitHeight

    readonly property real valueSize: AppTheme.titleMediumSize * ScreenScale.fontFactor

    // The value box: the read-only field over its fill and outline. It reads
    // the field through the file's root, which qmllint does not follow into
    // an inline component.
    // qmllint disable unqualified
    component ValueBox: Rectangle {
        id: box
        property int alignment: Text.AlignHCenter
        implicitHeight: valueField.implicitHeight + 12 * ScreenScale.heightFactor
        radius: 10 * ScreenScale.radiusFactor
        color: root.field.fillColor
        border.width: root.field.outlineColor.a > 0 ? 1 : 0
        border.color: root.field.outlineColor

        KeyboardTextField {
            id: valueField
            objectName: "setFieldValue"
            anchors.verticalCenter: parent.verticalCenter
            // Anchored, not placed: mirrored, the field stays clear of the unit.
            anchors.left: parent.left
            anchors.leftMargin: 6 * ScreenScale.widthFactor
            width: parent.width - 12 * ScreenScale.widthFactor - (unitLabel.visible ? unitLabel.width + 4 * ScreenScale.widthFactor : 0)
            controller: root.field.textController
            focusState: root.field.focus
            horizontalAlignment: box.alignment
            font.bold: true
            font.pixelSize: root.valueSize
            // A band's name is drawn by the scaled value above it instead.
            color: root.field.showsScaledValue ? "transparent" : root.field.textColor
            selectionColor: root.field.showsScaledValue ? "transparent" : AppTheme.primary
            selectedTextColor: root.field.showsScaledValue ? "transparent" : AppTheme.onPrimary
            cursorVisible: !root.field.showsScaledValue && root.field.isFocused
            onTapped: root.field.tapped()

            Text {
                objectName: "setFieldHint"
                anchors.fill: parent
                horizontalAlignment: box.alignment
                verticalAlignment: Text.AlignVCenter
                visible: root.field.textController.text === ""
                text: root.field.hint
                textFormat: Text.PlainText
                color: root.field.textColor
                opacity: 0.6
                font.bold: true
                font.pixelSize: root.valueSize
            }
        }
        ScaledSetFieldValue {
            anchors.fill: valueField
            visible: root.field.showsScaledValue
            controller: root.field.textController
            color: root.field.textColor
            pixelSize: root.valueSize
        }
        Text {
            id: unitLabel
            objectName: "setFieldUnit"
            anchors.right: parent.right
            anchors.rightMargin: 6 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            visible: root.field.unitText !== ""
            text: root.field.unitText
            textFormat: Text.PlainText
            color: root.field.unitColor
            font.bold: true
            font.pixelSize: root.valueSize * 0.6
        }
    }

    Loader {
        id: content
        anchors.fill: parent
        active: root.field !== null
        sourceComponent: Item {
            implicitHeight: root.field.isRestTime ? restRow.implicitHeight : column.implicitHeight

            MouseArea {
                objectName: "setFieldTapArea"
                anchors.fill: parent
                onClicked: root.field.tapped()
            }

            Column {
                id: column
                visible: !root.field.isRestTime
                width: root.width
                spacing: 4 * ScreenScale.heightFactor

                Text {
                    objectName: "setFieldLabel"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.field.label
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor * 0.85
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 6
                    elide: Text.ElideNone
                }
                ValueBox {
                    width: parent.width
                }
            }

            Row {
                id: restRow
                objectName: "setFieldRestRow"
                visible: root.field.isRestTime
                width: root.width
                spacing: 6 * ScreenScale.widthFactor

                Text {
                    id: timerIcon
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.field.restIcon.glyph
                    font.family: root.field.restIcon.family
                    font.pixelSize: 20 * ScreenScale.fontFactor
                    color: root.field.textColor
                }
                Text {
                    id: restLabel
                    objectName: "setFieldRestLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.field.label
                    textFormat: Text.PlainText
                    font.bold: true
                    font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                    color: root.field.textColor
                }
                ValueBox {
                    anchors.verticalCenter: parent.verticalCenter
                    width: restRow.width - timerIcon.width - restLabel.width - 2 * restRow.spacing
                    alignment: Text.AlignRight
                }
            }
        }
    }
}

import QtQuick
import Korvella

// One value of a line: its separator (none for the sequence's first field),
// a trophy when it is a record, then the text.
Row {
    id: root
    // {text, separator, separatorIcon, trophy, trophyIcon}
    required property var value
    required property color color

    Text {
        objectName: "setSummarySeparator"
        visible: root.value.separator !== ""
        leftPadding: 5 * ScreenScale.widthFactor
        rightPadding: 5 * ScreenScale.widthFactor
        anchors.verticalCenter: parent.verticalCenter
        text: root.value.separatorIcon.glyph
        font.family: root.value.separatorIcon.family
        font.weight: root.value.separatorIcon.weight
        font.pixelSize: root.value.separatorIcon.size * ScreenScale.fontFactor
        color: root.color
    }
    Text {
        objectName: "setSummaryTrophy"
        visible: root.value.trophy
        rightPadding: 2.5 * ScreenScale.widthFactor
        anchors.verticalCenter: parent.verticalCenter
        text: root.value.trophyIcon.glyph
        font.family: root.value.trophyIcon.family
        font.weight: root.value.trophyIcon.weight
        font.pixelSize: root.value.trophyIcon.size * ScreenScale.fontFactor
        color: root.color
    }
    Text {
        objectName: "setSummaryValueText"
        anchors.verticalCenter: parent.verticalCenter
        text: root.value.text
        textFormat: Text.PlainText
        color: root.color
        font.pixelSize: 11 * ScreenScale.fontFactor
        font.weight: Font.ExtraBold
    }
}

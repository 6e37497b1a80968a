import QtQuick
import Korvella

// The round check mark of a set line: an outlined circle for a set not
// logged, a filled one with a white check (or a trophy for a record set) for
// a logged set. The colours and size come from the table's rows.
Rectangle {
    id: root
    property real size: 30
    property color fillColor: "transparent"
    property color borderColor: "white"
    property int borderWidth: 0
    property bool trophy: false
    property bool check: false
    property var trophyIcon
    property bool tappable: false
    signal tapped()

    implicitWidth: root.size * ScreenScale.widthFactor
    implicitHeight: implicitWidth
    radius: width / 2
    color: root.fillColor
    border.width: root.borderWidth
    border.color: root.borderColor

    Text {
        objectName: "miniCheckmarkTrophy"
        anchors.centerIn: parent
        visible: root.trophy && !!root.trophyIcon
        text: root.trophyIcon ? root.trophyIcon.glyph : ""
        font.family: root.trophyIcon ? root.trophyIcon.family : ""
        font.weight: root.trophyIcon ? root.trophyIcon.weight : Font.Normal
        font.pixelSize: (root.trophyIcon ? root.trophyIcon.size : 13) * ScreenScale.fontFactor
        color: "white"
    }
    Checkmark {
        objectName: "miniCheckmarkCheck"
        anchors.centerIn: parent
        visible: root.check
        width: 12 * ScreenScale.widthFactor
        height: width
        fillColor: "white"
    }
    TapHandler {
        enabled: root.tappable
        onTapped: root.tapped()
    }
}

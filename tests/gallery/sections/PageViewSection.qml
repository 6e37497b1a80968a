import QtQuick
import Korvella

// The section page view's background from the first of three pages to the
// last: navy, blending to transparent by page over tabs minus one.
Item {
    width: 360 * ScreenScale.widthFactor
    implicitHeight: body.implicitHeight + 24

    Column {
        id: body
        y: 12
        width: parent.width
        spacing: 8

        SectionTitle { text: "Section page view" }
        Row {
            x: 10
            spacing: 10
            Repeater {
                model: [0, 0.5, 2]
                Column {
                    id: cell
                    required property real modelData
                    spacing: 4
                    Caption { text: "page " + cell.modelData }
                    // A striped backdrop, so what the background lets through shows.
                    Rectangle {
                        width: 106; height: 180
                        color: "#E0E0E0"
                        clip: true
                        Repeater {
                            model: 9
                            Rectangle {
                                required property int index
                                y: index * 20; width: 106; height: 10; color: "#FF9500"
                            }
                        }
                        PageViewRouteWrapper {
                            anchors.fill: parent
                            tabs: ListModel {
                                property int activeIndex: 0
                                ListElement { routeName: "WorkoutHistoryRoute" }
                                ListElement { routeName: "WorkoutRoute" }
                                ListElement { routeName: "ExercisesRoute" }
                            }
                            pageView: ListView {
                                orientation: ListView.Horizontal
                                snapMode: ListView.SnapOneItem
                                model: 3
                                delegate: Item {
                                    required property int index
                                    width: ListView.view.width
                                    height: ListView.view.height
                                    Text {
                                        anchors.centerIn: parent
                                        text: "Tab " + (index + 1)
                                        color: "white"
                                        style: Text.Outline
                                        font.pixelSize: 16
                                        textFormat: Text.PlainText
                                    }
                                }
                                // Placed once the pages are laid out.
                                onContentWidthChanged: contentX = cell.modelData * width
                            }
                        }
                    }
                }
            }
        }
    }
}

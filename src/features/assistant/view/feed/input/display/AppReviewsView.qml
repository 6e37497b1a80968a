pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The testimonials: the strip of four cross-fading picture columns, the
// eleven review cards 10 apart, and the space that keeps the last one clear
// of the coach's continue; 20 of margin either side.
Item {
    id: root
    objectName: "appReviewsView"

    required property AppReviewsModel model
    readonly property real sidePadding: 20 * ScreenScale.widthFactor

    implicitHeight: column.height + 20 * ScreenScale.heightFactor

    Column {
        id: column
        x: root.sidePadding
        y: 20 * ScreenScale.heightFactor
        width: root.width - 2 * root.sidePadding
        spacing: 10 * ScreenScale.heightFactor

        Row {
            id: strip
            objectName: "reviewStrip"
            width: parent.width
            height: 75 * ScreenScale.heightFactor
            spacing: 5 * ScreenScale.widthFactor
            Repeater {
                model: root.model.columns
                delegate: FadingImageLoop {
                    required property var modelData
                    required property int index
                    objectName: "reviewColumn" + index
                    loop: modelData as FadingImageLoopModel
                    width: (strip.width - 3 * strip.spacing) / 4
                    height: strip.height
                }
            }
        }
        Item { width: 1; height: 10 * ScreenScale.heightFactor }
        Repeater {
            model: root.model.reviews
            delegate: ReviewBox {
                required property var modelData
                required property int index
                objectName: "reviewBox" + index
                width: column.width
                height: implicitHeight
                screen: root.model
                title: modelData.title
                text: modelData.text
                author: modelData.author
            }
        }
        Item {
            objectName: "reviewsBottomSpace"
            width: 1
            height: 170 * ScreenScale.heightFactor
        }
    }
}

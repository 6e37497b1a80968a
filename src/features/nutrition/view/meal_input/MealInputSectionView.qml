pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvella

// One meal of the journal: its header, its logged foods (swiped from the end
// to delete, shimmering while highlighted after they were added) and the
// "Add Food" button. Controls whose pages are not built yet are disabled.
Column {
    id: root
    objectName: "mealInputSection"
    required property MealInputSection section
    property color panelColor: "#2D2D68"

    signal scrollTo(Item item)

    Component.onCompleted: root.section.shown = true
    Component.onDestruction: if (root.section) root.section.shown = false

    Rectangle {
        objectName: "mealHeader"
        width: root.width
        height: 50 * ScreenScale.heightFactor
        color: root.panelColor
        Rectangle { anchors.top: parent.top; width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.12) }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.12) }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 15 * ScreenScale.widthFactor
            spacing: 8 * ScreenScale.widthFactor
            Text {
                text: root.section.icon.glyph
                font.family: root.section.icon.family
                font.pixelSize: root.section.icon.size * ScreenScale.fontFactor
                color: "white"
            }
            Text {
                objectName: "mealTitle"
                text: root.section.title
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 15 * ScreenScale.fontFactor
            }
        }
    }
    Item { width: 1; height: 10 * ScreenScale.heightFactor }
    Repeater {
        id: rows
        model: root.section.rows
        delegate: Item {
            id: rowItem
            required property int index
            required property string identifier
            required property string title
            required property string subtitle
            required property string tagLabel
            required property real calories
            required property real protein
            required property real carbs
            required property real fat
            required property bool highlighted
            objectName: "foodRow_" + rowItem.identifier
            width: root.width
            height: row.implicitHeight + 20 * ScreenScale.heightFactor
            clip: true

            Rectangle {
                objectName: "deleteBackground"
                anchors.fill: parent
                anchors.margins: 10 * ScreenScale.widthFactor
                radius: 20 * ScreenScale.radiusFactor
                color: "#E53935"
                visible: row.x !== 10 * ScreenScale.widthFactor
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 20 * ScreenScale.widthFactor
                    text: "\ue872"
                    font.family: "Material Icons"
                    font.pixelSize: 22 * ScreenScale.fontFactor
                    color: "white"
                }
            }
            LoggedFoodItemRow {
                id: row
                x: 10 * ScreenScale.widthFactor
                y: 10 * ScreenScale.heightFactor
                width: root.width - 20 * ScreenScale.widthFactor
                title: rowItem.title
                subtitle: rowItem.subtitle
                tagLabel: rowItem.tagLabel
                calories: rowItem.calories
                protein: rowItem.protein
                carbs: rowItem.carbs
                fat: rowItem.fat
                backgroundColor: root.panelColor
                tappable: root.section.canEdit
                hasOptions: root.section.canOpenOptions
                onTapped: root.section.editTapped(rowItem.identifier)
                onOptionsTapped: root.section.optionsTapped(rowItem.identifier)
                Behavior on x { id: slide; NumberAnimation { duration: 200 } }

                DragHandler {
                    id: swipeToDelete
                    objectName: "swipeToDelete"
                    target: null
                    yAxis.enabled: false
                    onTranslationChanged: {
                        const d = swipeToDelete.translation.x
                        // Only from the end towards the start.
                        const towardsStart = root.LayoutMirroring.enabled ? Math.max(0, d) : Math.min(0, d)
                        slide.enabled = false
                        row.x = 10 * ScreenScale.widthFactor + towardsStart
                        slide.enabled = true
                    }
                    onActiveChanged: {
                        if (active) return
                        if (Math.abs(row.x - 10 * ScreenScale.widthFactor) > row.width * 0.35)
                            root.section.deleteRequested(rowItem.identifier)
                        else
                            row.x = 10 * ScreenScale.widthFactor
                    }
                }
            }
            ShimmerSweep {
                id: shimmer
                x: row.x
                y: row.y
                width: row.width
                height: row.height
                bandColor: Qt.rgba(1, 1, 1, 0.24)
                cornerRadius: 20 * ScreenScale.radiusFactor
                onFinished: if (rowItem.highlighted) shimmer.start()
            }
            onHighlightedChanged: if (rowItem.highlighted) shimmer.start()
            // Another day's entry in this place: it starts unswiped.
            onIdentifierChanged: {
                slide.enabled = false
                row.x = 10 * ScreenScale.widthFactor
                slide.enabled = true
            }
            Component.onCompleted: if (rowItem.highlighted) shimmer.start()
            Connections {
                target: root.section
                function onDeleteSettled(identifier, deleted) {
                    if (identifier === rowItem.identifier && !deleted) row.x = 10 * ScreenScale.widthFactor
                }
                function onScrollToRow(index) {
                    if (index === rowItem.index) root.scrollTo(rowItem)
                }
            }
        }
    }
    Button {
        id: addFood
        objectName: "addFoodButton"
        x: 10 * ScreenScale.widthFactor
        width: root.width - 20 * ScreenScale.widthFactor
        height: 44 * ScreenScale.heightFactor
        enabled: root.section.canAddFood
        text: "+  " + Translations.current.text("add_food")
        onClicked: root.section.addFoodTapped()
        background: Rectangle {
            radius: 30 * ScreenScale.radiusFactor
            color: Qt.rgba(1, 1, 1, addFood.enabled ? 0.12 : 0.05)
        }
        contentItem: Text {
            text: addFood.text
            textFormat: Text.PlainText
            color: addFood.enabled ? "white" : Qt.rgba(1, 1, 1, 0.4)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.bold: true
        }
    }
    Item { width: 1; height: 14 * ScreenScale.heightFactor }
}

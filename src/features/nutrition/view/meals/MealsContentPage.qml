import QtQuick
import Korvella

// The meals introduction: "Create a Meal" (disabled until saved meals
// exist), then what saved meals are for.
Flickable {
    id: root
    objectName: "mealsContentPage"
    required property MealsCubit cubit

    contentWidth: width
    contentHeight: column.implicitHeight + 120 * ScreenScale.heightFactor
    clip: true

    Rectangle { parent: root; anchors.fill: parent; color: "#2D2D68"; z: -1 }

    Column {
        id: column
        y: 85 * ScreenScale.heightFactor
        width: root.width
        MealActionButton {
            objectName: "createMealButton"
            x: 15 * ScreenScale.widthFactor
            width: parent.width - 30 * ScreenScale.widthFactor
            label: Translations.current.text("create_a_meal")
            glyph: "\ue561"
            enabled: root.cubit.canCreateMeal
            buttonColor: root.cubit.buttonColor
        }
        Item { width: 1; height: 100 * ScreenScale.heightFactor }
        Text {
            x: 40 * ScreenScale.widthFactor
            width: parent.width - 80 * ScreenScale.widthFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Translations.current.text("log_regular_meals")
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 20 * ScreenScale.fontFactor
        }
        Item { width: 1; height: 10 * ScreenScale.heightFactor }
        Text {
            x: 40 * ScreenScale.widthFactor
            width: parent.width - 80 * ScreenScale.widthFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Translations.current.text("create_save_meals_description")
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.8)
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Korvella

// The add-food sheet: the title and the coach's text box over three options
// (a photo for the coach, quick add, search). The holder decides what each
// does and whether the photo can be taken now.
CustomActionSheet {
    id: root
    objectName: "addFoodOptionsPage"
    required property AddFoodOptionsCubit cubit
    navigator: root.cubit

    header: Component {
        ColumnLayout {
            spacing: 10 * ScreenScale.heightFactor
            Text {
                objectName: "addFoodUsingAiTitle"
                Layout.fillWidth: true
                Layout.topMargin: 16 * ScreenScale.heightFactor
                Layout.leftMargin: 20 * ScreenScale.widthFactor
                Layout.rightMargin: 20 * ScreenScale.widthFactor
                text: Translations.current.text("add_food_using_ai")
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 18 * ScreenScale.fontFactor
                horizontalAlignment: Text.AlignLeft
            }
            Loader {
                id: textBoxLoader
                objectName: "addFoodTextBox"
                Layout.fillWidth: true
                Layout.leftMargin: 15 * ScreenScale.widthFactor
                Layout.rightMargin: 15 * ScreenScale.widthFactor
                Layout.bottomMargin: 10 * ScreenScale.heightFactor
                visible: root.cubit.textBox !== null
                Component.onCompleted: {
                    if (root.cubit.textBox !== null)
                        textBoxLoader.setSource("qrc:/qt/qml/Korvella/ui/ai_text_box/AITextBox.qml",
                                                {"holder": root.cubit.textBox})
                }
            }
        }
    }

    options: [
        ActionSheetOption {
            icon: root.cubit.cameraIcon
            title: Translations.current.text("take_a_photo")
            subtitle: Translations.current.text("take_a_photo_description")
            disabled: !root.cubit.canTakePhoto
            onPressed: root.cubit.takePhoto()
        },
        ActionSheetOption {
            icon: root.cubit.plusIcon
            title: Translations.current.text("quick_add")
            subtitle: Translations.current.text("quick_add_description")
            onPressed: root.cubit.quickAdd()
        },
        ActionSheetOption {
            icon: root.cubit.searchIcon
            title: Translations.current.text("search_for_food")
            onPressed: root.cubit.search()
        }
    ]
}

import QtQuick
import Korvella

// A sheet telling the user an exercise is completed; it offers no choices.
Item {
    id: root
    objectName: "workoutItemCompletedPage"
    implicitWidth: sheet.implicitWidth
    implicitHeight: sheet.implicitHeight

    CustomActionSheet {
        id: sheet
        anchors.fill: parent
        header: Component {
            Column {
                leftPadding: 20 * ScreenScale.widthFactor
                rightPadding: 20 * ScreenScale.widthFactor
                bottomPadding: 10 * ScreenScale.heightFactor
                spacing: 6 * ScreenScale.heightFactor
                Text {
                    objectName: "exerciseCompletedTitle"
                    text: Translations.current.text("exercise_completed")
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: 22 * ScreenScale.fontFactor
                }
                Text {
                    objectName: "exerciseCompletedMessage"
                    text: Translations.current.text("you_completed_exercise")
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 16 * ScreenScale.fontFactor
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import Korvella

// The weekly target sheet's options: 1 to 7 days per week.
Rectangle {
    id: root
    objectName: "weeklyTargetOptionsPage"
    required property WeeklyTargetOptions options
    readonly property HistoryIcons icons: HistoryIcons {}

    color: "#2D2D68"
    implicitHeight: column.implicitHeight + 40
    Column {
        id: column
        y: 20
        width: parent.width
        spacing: 10
        Label {
            x: 20
            text: Translations.current.text("weekly_target")
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 22
        }
        // The options read the page's ids, which this qmllint cannot follow into a delegate.
        // qmllint disable unqualified
        Repeater {
            model: root.options.optionTexts
            SettingButton {
                required property string modelData
                required property int index
                objectName: "weeklyTargetOption" + index
                width: column.width
                title: modelData
                onClicked: root.options.select(index)
            }
        }
        // qmllint enable unqualified
    }
}

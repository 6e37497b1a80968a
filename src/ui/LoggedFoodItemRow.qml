import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// One food of a meal or of a coach answer: an optional check box, the title
// with its tag and subtitle, the calories, and the three nutrients below a
// divider. A selected row is framed in blue. The row holds no state; a tap
// runs `tapped` when `tappable`, the more button `optionsTapped` when
// `hasOptions`.
Rectangle {
    id: root
    objectName: "loggedFoodItemRow"

    property string title: ""
    property string subtitle: ""
    property real calories: 0
    property real protein: 0
    property real carbs: 0
    property real fat: 0
    property bool showSelection: false
    property bool isSelected: false
    property color backgroundColor: "#2D2D68"
    property string tagLabel: ""
    property bool tappable: false
    property bool hasOptions: false

    signal tapped()
    signal optionsTapped()

    readonly property color blue: "#007AFF"

    implicitHeight: content.implicitHeight + 30 * ScreenScale.heightFactor
    radius: 20 * ScreenScale.radiusFactor
    color: root.backgroundColor
    border.width: 1
    border.color: root.isSelected ? root.blue : "transparent"

    TapHandler {
        enabled: root.tappable
        onTapped: root.tapped()
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 15 * ScreenScale.widthFactor
        anchors.rightMargin: 15 * ScreenScale.widthFactor
        anchors.topMargin: 15 * ScreenScale.heightFactor
        anchors.bottomMargin: 15 * ScreenScale.heightFactor
        spacing: 10 * ScreenScale.heightFactor

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Rectangle {
                objectName: "foodRowCheckBox"
                visible: root.showSelection
                Layout.preferredWidth: 30 * ScreenScale.widthFactor
                Layout.preferredHeight: 30 * ScreenScale.widthFactor
                Layout.rightMargin: 10 * ScreenScale.widthFactor
                radius: 10 * ScreenScale.radiusFactor
                color: root.isSelected ? root.blue : "transparent"
                border.width: 1.5
                border.color: root.isSelected ? root.blue : "grey"
                Text {
                    anchors.centerIn: parent
                    visible: root.isSelected
                    font.family: FoodRowFormat.checkIcon.family
                    font.weight: FoodRowFormat.checkIcon.weight
                    font.pixelSize: 18 * ScreenScale.fontFactor
                    text: FoodRowFormat.checkIcon.glyph
                    color: "white"
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2 * ScreenScale.heightFactor
                Text {
                    visible: root.tagLabel !== ""
                    textFormat: Text.PlainText
                    text: root.tagLabel
                    color: "orange"
                    font.bold: true
                    font.pixelSize: 11 * ScreenScale.fontFactor
                }
                Text {
                    objectName: "foodRowTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: root.title
                    color: "white"
                    font.bold: true
                    font.pixelSize: 15 * ScreenScale.fontFactor
                }
                Text {
                    visible: root.subtitle !== ""
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: root.subtitle
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 12 * ScreenScale.fontFactor
                }
            }
            Text {
                objectName: "foodRowCalories"
                Layout.leftMargin: 10 * ScreenScale.widthFactor
                textFormat: Text.PlainText
                text: FoodRowFormat.whole(root.calories) + " " + Translations.current.text("caloriesSymbol")
                color: "cyan"
                font.bold: true
                font.pixelSize: 15 * ScreenScale.fontFactor
            }
            AbstractButton {
                objectName: "foodRowOptions"
                visible: root.hasOptions
                Layout.leftMargin: 4 * ScreenScale.widthFactor
                implicitWidth: 24 * ScreenScale.widthFactor
                implicitHeight: 24 * ScreenScale.widthFactor
                onClicked: root.optionsTapped()
                contentItem: Text {
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: FoodRowFormat.moreIcon.family
                    font.pixelSize: FoodRowFormat.moreIcon.size * ScreenScale.fontFactor
                    text: FoodRowFormat.moreIcon.glyph
                    color: Qt.rgba(1, 1, 1, 0.54)
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Qt.rgba(0.5, 0.5, 0.5, 0.2)
        }

        RowLayout {
            Layout.fillWidth: true
            Repeater {
                model: [
                    { key: "protein", value: root.protein, color: "#69F0AE" },
                    { key: "carbs", value: root.carbs, color: "orange" },
                    { key: "fat", value: root.fat, color: "#FF5252" }
                ]
                delegate: ColumnLayout {
                    id: nutrient
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 2 * ScreenScale.heightFactor
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: Translations.current.text(nutrient.modelData.key)
                        color: nutrient.modelData.color
                        font.bold: true
                        font.pixelSize: 11 * ScreenScale.fontFactor
                    }
                    Text {
                        objectName: "foodRow_" + nutrient.modelData.key
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        text: FoodRowFormat.whole(nutrient.modelData.value) + " " + Translations.current.text("gramsSymbol")
                        color: nutrient.modelData.color
                        font.pixelSize: 13 * ScreenScale.fontFactor
                    }
                }
            }
        }
    }
}

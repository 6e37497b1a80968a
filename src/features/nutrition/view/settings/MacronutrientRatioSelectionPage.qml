pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// The diet types in three sections, each a card with its name, description
// and ratio chart; the current one is framed and checked. A tap on a card
// closes the page with its diet type.
Rectangle {
    id: root
    objectName: "macronutrientRatioSelectionPage"
    required property MacronutrientRatioSelectionModel model
    color: AppTheme.background

    Text {
        id: title
        objectName: "macroRatioTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14 * ScreenScale.heightFactor
        text: root.model.title
        textFormat: Text.PlainText
        color: AppTheme.onSurface
        font.bold: true
        font.pixelSize: 18 * ScreenScale.fontFactor
    }

    Flickable {
        anchors.top: title.bottom
        anchors.topMargin: 14 * ScreenScale.heightFactor
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: list.implicitHeight + 100 * ScreenScale.heightFactor
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: list
            x: 16 * ScreenScale.widthFactor
            width: parent.width - 32 * ScreenScale.widthFactor
            spacing: 10 * ScreenScale.heightFactor
            Repeater {
                model: root.model.sections
                delegate: Column {
                    id: section
                    required property var modelData
                    required property int index
                    objectName: "dietSection_" + index
                    width: list.width
                    spacing: 10 * ScreenScale.heightFactor
                    Text {
                        objectName: "dietSectionTitle"
                        topPadding: 10 * ScreenScale.heightFactor
                        text: section.modelData.title
                        textFormat: Text.PlainText
                        color: AppTheme.onSurface
                        opacity: 0.6
                        font.pixelSize: 13 * ScreenScale.fontFactor
                    }
                    Repeater {
                        model: section.modelData.diets
                        delegate: Rectangle {
                            id: card
                            required property var modelData
                            objectName: "dietCard_" + modelData.ratio
                            width: section.width
                            implicitHeight: cardColumn.implicitHeight + 32 * ScreenScale.heightFactor
                            radius: 16 * ScreenScale.radiusFactor
                            color: ColorShades.lighten(AppTheme.background, 0.06)
                            border.width: card.modelData.current ? 2 : 0
                            border.color: AppTheme.primary
                            Column {
                                id: cardColumn
                                x: 16 * ScreenScale.widthFactor
                                y: 16 * ScreenScale.heightFactor
                                width: card.width - 32 * ScreenScale.widthFactor
                                spacing: 6 * ScreenScale.heightFactor
                                Item {
                                    width: parent.width
                                    height: dietName.implicitHeight
                                    Text {
                                        id: dietName
                                        objectName: "dietName"
                                        anchors.left: parent.left
                                        text: card.modelData.name
                                        textFormat: Text.PlainText
                                        color: AppTheme.onSurface
                                        font.bold: true
                                        font.pixelSize: 16 * ScreenScale.fontFactor
                                    }
                                    Text {
                                        objectName: "dietCurrentMark"
                                        visible: card.modelData.current
                                        anchors.right: parent.right
                                        text: "\ue86c"
                                        font.family: "Material Icons"
                                        font.pixelSize: 22 * ScreenScale.fontFactor
                                        color: AppTheme.primary
                                        textFormat: Text.PlainText
                                    }
                                }
                                Text {
                                    width: parent.width
                                    text: card.modelData.description
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    color: AppTheme.onSurface
                                    opacity: 0.6
                                    font.pixelSize: 13 * ScreenScale.fontFactor
                                }
                                NutritionRatioChart {
                                    width: parent.width
                                    donutSections: card.modelData.donut
                                    bars: card.modelData.bars
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: root.model.dietTapped(card.modelData.ratio)
                            }
                        }
                    }
                }
            }
        }
    }
}

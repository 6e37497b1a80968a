import QtQuick
import QtQuick.Layouts
import Korvella

// A black card with an exercise's numbered instruction steps, scrolling,
// faded in and out at the top and bottom edges. It sits inside the top safe
// area where the exercise video would be.
Item {
    id: root
    objectName: "exerciseInstructionCard"
    // The steps as one numbered text (formatStepStrings).
    required property string stepsText

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.leftMargin: 10 * ScreenScale.widthFactor
        anchors.rightMargin: 10 * ScreenScale.widthFactor
        anchors.topMargin: 10 * ScreenScale.heightFactor
        anchors.bottomMargin: 5 * ScreenScale.heightFactor
        color: "black"
        radius: 20 * ScreenScale.radiusFactor

        ColumnLayout {
            anchors.fill: parent
            // Mirrored with the layout: 15 on the start side.
            anchors.leftMargin: 15 * ScreenScale.widthFactor
            anchors.rightMargin: 10 * ScreenScale.widthFactor
            anchors.topMargin: 10 * ScreenScale.heightFactor
            anchors.bottomMargin: 10 * ScreenScale.heightFactor
            spacing: 0
            Item { Layout.preferredHeight: 15 * ScreenScale.heightFactor }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    objectName: "exerciseInstructionTitle"
                    text: Translations.current.text("exercise_instructions")
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                }
                Item { Layout.fillWidth: true }
                Item { Layout.preferredWidth: 50 * ScreenScale.widthFactor }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                Flickable {
                    id: scroll
                    objectName: "exerciseInstructionScroll"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: steps.y + steps.implicitHeight + 30 * ScreenScale.heightFactor
                    boundsBehavior: Flickable.StopAtBounds
                    Text {
                        id: steps
                        objectName: "exerciseInstructionSteps"
                        y: 30 * ScreenScale.heightFactor
                        width: scroll.width
                        text: root.stepsText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        color: "white"
                        font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                    }
                }
                Rectangle {
                    anchors.top: parent.top
                    width: parent.width
                    height: 40 * ScreenScale.heightFactor
                    gradient: Gradient {
                        GradientStop { position: 0; color: "black" }
                        GradientStop { position: 1; color: "transparent" }
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 40 * ScreenScale.heightFactor
                    gradient: Gradient {
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 1; color: "black" }
                    }
                }
            }
        }
    }
}

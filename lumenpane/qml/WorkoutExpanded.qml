import QtQuick
import QtQuick.Layouts
import Lumenpane

// Expanded Dynamic Island of a running workout.
IslandFrame {
    id: root
    required property WorkoutViewModel model

    implicitWidth: 371
    implicitHeight: column.implicitHeight + 24
    radius: 44

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.topMargin: 14
        anchors.bottomMargin: 10
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: Theme.spacing

        RowLayout {   // leading and trailing regions
            Layout.fillWidth: true
            KorvellaLogo {
                objectName: "logo"
                visible: !root.model.resting
                Layout.leftMargin: 10
                Layout.preferredWidth: 90
                Layout.preferredHeight: 20
            }
            Text {
                objectName: "restText"
                visible: root.model.resting
                Layout.leftMargin: 10
                Layout.maximumWidth: 180
                text: root.model.restText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                font.pixelSize: Theme.headline
                font.bold: true
                color: Theme.text
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "timerText"
                Layout.rightMargin: 10
                text: root.model.timerText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                font.pixelSize: Theme.headline
                font.bold: true
                color: root.model.timerColor
            }
        }

        ColumnLayout {   // bottom region
            Layout.fillWidth: true
            Layout.leftMargin: Theme.padding
            Layout.rightMargin: Theme.padding
            Layout.bottomMargin: Theme.padding
            spacing: Theme.spacing
            ActivityProgressBar {
                objectName: "progressBar"
                Layout.fillWidth: true
                value: root.model.progress
                tint: root.model.accentColor
                heightScale: 1.5
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "exerciseTitle"
                    Layout.fillWidth: true
                    text: root.model.exerciseTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.caption
                    color: Theme.text
                }
                Text {
                    objectName: "exerciseName"
                    Layout.fillWidth: true
                    text: root.model.exerciseName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.subheadline
                    font.bold: true
                    color: Theme.text
                }
                Text {
                    objectName: "setText"
                    Layout.fillWidth: true
                    text: root.model.setText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.caption
                    font.bold: true
                    color: root.model.accentColor
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Lumenpane

// Expanded Dynamic Island of the onboarding.
IslandFrame {
    id: root
    required property OnboardingViewModel model

    implicitWidth: 371
    implicitHeight: column.implicitHeight + 24
    radius: 44

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.topMargin: 14
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: Theme.spacing

        RowLayout {   // leading and trailing regions
            Layout.fillWidth: true
            KorvellaLogo {
                objectName: "logo"
                Layout.leftMargin: 10
                Layout.preferredWidth: 80
                Layout.preferredHeight: 16
            }
            Item { Layout.fillWidth: true }
            ColumnLayout {
                Layout.rightMargin: 10
                spacing: 2
                Text {
                    objectName: "stepCounter"
                    Layout.alignment: Qt.AlignRight
                    text: root.model.shortStepCounter
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.caption
                    color: Theme.secondaryText
                }
                Text {
                    objectName: "statusWord"
                    Layout.alignment: Qt.AlignRight
                    Layout.maximumWidth: 160
                    text: root.model.shortStatusWord
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.subheadline
                    font.weight: Font.DemiBold
                    color: root.model.accentColor
                }
            }
        }

        ColumnLayout {   // bottom region
            Layout.fillWidth: true
            Layout.leftMargin: Theme.padding
            Layout.rightMargin: Theme.padding
            Layout.bottomMargin: 10
            spacing: 8
            ActivityProgressBar {
                objectName: "progressBar"
                Layout.fillWidth: true
                value: root.model.progress
                tint: root.model.accentColor
                heightScale: 1.5
            }
            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "stepTitle"
                    Layout.fillWidth: true
                    text: root.model.stepTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.caption
                    color: Theme.text
                }
                Text {
                    objectName: "endText"
                    Layout.maximumWidth: 160
                    text: root.model.islandEndText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.caption
                    color: root.model.endColor
                }
            }
        }
    }
}

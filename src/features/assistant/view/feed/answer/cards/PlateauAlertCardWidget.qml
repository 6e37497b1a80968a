import QtQuick
import Korvella

// The plateau alert card, tinted in its status colour: a warning while the
// exercise is stalled (for how many weeks), a check while it progresses, and
// the trend line when the tool sent a trend.
CardPanel {
    id: root
    objectName: "plateauAlertCard"
    required property PlateauAlertCardPresenter presenter
    panelStyle: "tinted"
    accent: root.presenter.statusColor

    Row {
        width: parent.width
        spacing: 12 * ScreenScale.widthFactor
        CardIcon {
            id: statusIcon
            objectName: "plateauIcon"
            icon: root.presenter.statusIcon
            color: root.presenter.statusColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            width: parent.width - statusIcon.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2 * ScreenScale.heightFactor
            Text {
                objectName: "plateauExercise"
                width: parent.width
                text: root.presenter.exerciseName
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: "white"
                font.pixelSize: 14 * ScreenScale.fontFactor
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            Text {
                objectName: "plateauStatus"
                width: parent.width
                text: root.presenter.statusText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: root.presenter.statusColor
                font.pixelSize: 12 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Text {
                objectName: "plateauTrend"
                visible: root.presenter.showTrend
                width: parent.width
                text: root.presenter.trendText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: Qt.rgba(1, 1, 1, 0.54)
                font.pixelSize: 11 * ScreenScale.fontFactor
                elide: Text.ElideRight
            }
        }
    }
}

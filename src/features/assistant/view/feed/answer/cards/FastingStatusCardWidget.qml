import QtQuick
import Korvella

// The fasting status card: the state pill (fasting or eating window, with the
// eating style's name), the window times, the fasting-day banner, the fasting
// days and today's calorie target.
CardPanel {
    id: root
    objectName: "fastingStatusCard"
    required property FastingStatusCardPresenter presenter
    panelStyle: "navy"

    Row {
        spacing: 6 * ScreenScale.widthFactor
        CardIcon {
            icon: root.presenter.headerIcon
            color: "#007AFF"
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "fastingTitle"
            text: root.presenter.title
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 12 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Item { width: 1; height: 10 * ScreenScale.heightFactor }
    Rectangle {
        id: pill
        objectName: "fastingStatePill"
        readonly property color tint: root.presenter.stateColor
        width: pillRow.implicitWidth + 24 * ScreenScale.widthFactor
        height: pillRow.implicitHeight + 16 * ScreenScale.heightFactor
        radius: 12 * ScreenScale.radiusFactor
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.15)
        border.width: 1
        border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.4)
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 8 * ScreenScale.widthFactor
            CardIcon {
                objectName: "fastingStateIcon"
                icon: root.presenter.stateIcon
                color: pill.tint
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: "fastingStateLabel"
                    text: root.presenter.stateLabel
                    textFormat: Text.PlainText
                    color: pill.tint
                    font.pixelSize: 14 * ScreenScale.fontFactor
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "fastingStyleName"
                    text: root.presenter.styleName
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.54)
                    font.pixelSize: 10 * ScreenScale.fontFactor
                }
            }
        }
    }
    Item { width: 1; height: 10 * ScreenScale.heightFactor }
    Column {
        objectName: "fastingWindowRows"
        visible: root.presenter.showWindow
        spacing: 4 * ScreenScale.heightFactor
        bottomPadding: 8 * ScreenScale.heightFactor
        CardInfoRow {
            objectName: "windowOpens"
            icon: root.presenter.opensIcon
            tint: "#4CAF50"
            label: root.presenter.windowOpensLabel
            value: root.presenter.windowStart
        }
        CardInfoRow {
            objectName: "windowCloses"
            icon: root.presenter.closesIcon
            tint: "#F44336"
            label: root.presenter.windowClosesLabel
            value: root.presenter.windowEnd
        }
    }
    Item {
        visible: root.presenter.showFastingDayBanner
        width: banner.width
        height: banner.height + 8 * ScreenScale.heightFactor
        Rectangle {
            id: banner
            objectName: "fastingDayBanner"
            width: bannerRow.implicitWidth + 20 * ScreenScale.widthFactor
            height: bannerRow.implicitHeight + 12 * ScreenScale.heightFactor
            radius: 8 * ScreenScale.radiusFactor
            color: Qt.rgba(1, 0x98 / 255, 0, 0.15)
            border.width: 1
            border.color: Qt.rgba(1, 0x98 / 255, 0, 0.4)
            Row {
                id: bannerRow
                anchors.centerIn: parent
                spacing: 6 * ScreenScale.widthFactor
                CardIcon {
                    icon: root.presenter.bannerIcon
                    color: "#FF9800"
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: "fastingDayText"
                    text: root.presenter.fastingDayText
                    textFormat: Text.PlainText
                    color: "#FF9800"
                    font.pixelSize: 11 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
    Item {
        visible: root.presenter.showFastingDays
        width: daysRow.implicitWidth
        height: daysRow.implicitHeight + 8 * ScreenScale.heightFactor
        CardInfoRow {
            id: daysRow
            objectName: "fastingDays"
            icon: root.presenter.daysIcon
            tint: "white"
            label: root.presenter.fastingDaysLabel
            value: root.presenter.fastingDaysText
        }
    }
    Row {
        objectName: "fastingTargetRow"
        visible: root.presenter.showTarget
        spacing: 6 * ScreenScale.widthFactor
        CardIcon {
            icon: root.presenter.targetIcon
            color: Qt.rgba(1, 1, 1, 0.38)
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: root.presenter.targetLabel
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.54)
            font.pixelSize: 11 * ScreenScale.fontFactor
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "fastingTarget"
            text: root.presenter.targetText
            textFormat: Text.PlainText
            color: root.presenter.targetColor
            font.pixelSize: 11 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "fastingBase"
            visible: root.presenter.showBase
            text: root.presenter.baseText
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.38)
            font.pixelSize: 10 * ScreenScale.fontFactor
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}

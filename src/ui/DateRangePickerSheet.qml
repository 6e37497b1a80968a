import QtQuick
import QtQuick.Controls
import Korvella

// The date-range picker's sheet: the title and the picked range, the month
// with its paging arrows, the weekday row and the month grid, then cancel and
// confirm. The grid and the arrows mirror in right-to-left layouts. The
// model decides every day's look and what a tap does; confirm and cancel
// close the sheet through the model's `finished`.
Item {
    id: root
    objectName: "dateRangePickerSheet"

    property DateRangePickerModel picker: null
    property QtObject navigator: null

    implicitHeight: column.implicitHeight + 40 * ScreenScale.heightFactor

    Connections {
        target: root.picker
        function onFinished() { sheet.dismissal.close() }
    }

    DismissibleSheet {
        id: sheet
        anchors.fill: parent
        navigator: root.navigator

        Rectangle {
            anchors.fill: parent
            radius: 20 * ScreenScale.radiusFactor
            color: AppTheme.surface
        }

        Column {
            id: column
            x: 20 * ScreenScale.widthFactor
            y: 20 * ScreenScale.heightFactor
            width: root.width - 40 * ScreenScale.widthFactor
            spacing: 10 * ScreenScale.heightFactor

            Text {
                objectName: "dateRangeTitle"
                width: parent.width
                text: root.picker ? root.picker.title : ""
                textFormat: Text.PlainText
                color: AppTheme.onSurface
                font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignLeft
            }
            Text {
                objectName: "dateRangeText"
                width: parent.width
                text: root.picker ? root.picker.rangeText : ""
                textFormat: Text.PlainText
                color: AppTheme.onSurface
                font.pixelSize: AppTheme.headlineMediumSize * 0.8 * ScreenScale.fontFactor
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }

            Item {
                width: parent.width
                height: 40 * ScreenScale.heightFactor
                AbstractButton {
                    objectName: "dateRangePreviousMonth"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40 * ScreenScale.widthFactor
                    height: width
                    enabled: !!root.picker && root.picker.canGoBack
                    opacity: enabled ? 1 : 0.3
                    onClicked: root.picker.showPreviousMonth()
                    contentItem: Text {
                        // The arrow points to the start side.
                        text: root.LayoutMirroring.enabled ? "\ue5cc" : "\ue5cb"
                        textFormat: Text.PlainText
                        font.family: "Material Icons"
                        font.pixelSize: 24 * ScreenScale.fontFactor
                        color: AppTheme.onSurface
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                Text {
                    objectName: "dateRangeMonthTitle"
                    anchors.centerIn: parent
                    text: root.picker ? root.picker.monthTitle : ""
                    textFormat: Text.PlainText
                    color: AppTheme.onSurface
                    font.pixelSize: AppTheme.titleSmallSize * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                }
                AbstractButton {
                    objectName: "dateRangeNextMonth"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40 * ScreenScale.widthFactor
                    height: width
                    enabled: !!root.picker && root.picker.canGoForward
                    opacity: enabled ? 1 : 0.3
                    onClicked: root.picker.showNextMonth()
                    contentItem: Text {
                        text: root.LayoutMirroring.enabled ? "\ue5cb" : "\ue5cc"
                        textFormat: Text.PlainText
                        font.family: "Material Icons"
                        font.pixelSize: 24 * ScreenScale.fontFactor
                        color: AppTheme.onSurface
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }

            DayOfWeekRow {
                objectName: "dateRangeWeekdays"
                width: parent.width
                delegate: Text {
                    required property string shortName
                    text: shortName
                    textFormat: Text.PlainText
                    color: AppTheme.onSurface
                    opacity: 0.7
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                }
            }

            MonthGrid {
                id: grid
                objectName: "dateRangeMonthGrid"
                width: parent.width
                height: width * 6 / 7
                year: root.picker ? root.picker.year : 2000
                month: root.picker ? root.picker.month - 1 : 0
                // The cells read the sheet's ids, which this qmllint cannot follow into a delegate.
                // qmllint disable unqualified
                delegate: Item {
                    id: cell
                    required property var model
                    readonly property int role: root.picker
                        ? (root.picker.revision, root.picker.dayRole(cell.model.year, cell.model.month + 1,
                                                                     cell.model.day, cell.model.month === grid.month))
                        : DateRangePickerModel.Outside
                    readonly property bool ended: !!root.picker && root.picker.canConfirm
                    objectName: "dateRangeDay_" + cell.model.year + "_" + (cell.model.month + 1) + "_" + cell.model.day
                    implicitHeight: grid.width / 7 * 0.9
                    implicitWidth: grid.width / 7

                    // The band behind a range's days, joined from cell to
                    // cell; the anchors mirror with the grid.
                    Rectangle {
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        anchors.topMargin: parent.height * 0.1
                        anchors.bottomMargin: parent.height * 0.1
                        anchors.left: cell.role === DateRangePickerModel.RangeStart ? undefined : parent.left
                        anchors.right: cell.role === DateRangePickerModel.RangeEnd ? undefined : parent.right
                        width: cell.role === DateRangePickerModel.InRange ? parent.width : parent.width / 2
                        visible: cell.ended && (cell.role === DateRangePickerModel.InRange
                                                || cell.role === DateRangePickerModel.RangeStart
                                                || cell.role === DateRangePickerModel.RangeEnd)
                        color: root.picker ? root.picker.rangeFill : "transparent"
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height) * 0.85
                        height: width
                        radius: width / 2
                        visible: cell.role === DateRangePickerModel.RangeStart
                                 || cell.role === DateRangePickerModel.RangeEnd
                                 || cell.role === DateRangePickerModel.SingleDay
                        color: root.picker ? root.picker.selectedFill : "transparent"
                    }
                    Text {
                        anchors.centerIn: parent
                        text: cell.model.day
                        textFormat: Text.PlainText
                        color: root.picker ? root.picker.dayTextColor(cell.role) : "transparent"
                        font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: cell.role !== DateRangePickerModel.Outside && cell.role !== DateRangePickerModel.Disabled
                        onClicked: root.picker.tapDay(cell.model.year, cell.model.month + 1, cell.model.day)
                    }
                }
                // qmllint enable unqualified
            }

            Row {
                anchors.right: parent.right
                spacing: 10 * ScreenScale.widthFactor
                Repeater {
                    model: [["dateRangeCancel", root.picker ? root.picker.cancelText : ""],
                            ["dateRangeConfirm", root.picker ? root.picker.confirmText : ""]]
                    delegate: AbstractButton {
                        id: action
                        required property var modelData
                        required property int index
                        objectName: action.modelData[0]
                        padding: 10 * ScreenScale.widthFactor
                        // Confirm waits for both ends of the range.
                        enabled: !!root.picker && (action.index === 0 || root.picker.canConfirm)
                        onClicked: action.index === 0 ? root.picker.cancel() : root.picker.confirm()
                        contentItem: Text {
                            text: action.modelData[1]
                            textFormat: Text.PlainText
                            color: AppTheme.primary
                            opacity: action.enabled ? 1 : 0.4
                            font.weight: Font.DemiBold
                            font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                        }
                    }
                }
            }
            // Clear of the coach's button floating over the sheet's foot.
            Item { width: 1; height: 50 * ScreenScale.heightFactor }
        }
    }
}

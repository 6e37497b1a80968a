import QtQuick
import QtQuick.Layouts
import Korvella

// The session summary header: the date across the top, then the start
// time, the duration and the calories side by side. Every box is a skeleton
// while the workout loads; the holder opens the pickers and writes the
// session.
Item {
    id: root
    objectName: "workoutSummaryHeader"
    required property WorkoutSummaryHeaderCubit header
    property real topInset: 0

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: root.width
        spacing: 0
        Item { Layout.preferredHeight: root.topInset + 10 * ScreenScale.heightFactor }
        WorkoutSettingBox {
            objectName: "summaryDateBox"
            Layout.fillWidth: true
            Layout.leftMargin: 10 * ScreenScale.widthFactor
            Layout.rightMargin: 10 * ScreenScale.widthFactor
            Layout.bottomMargin: 5 * ScreenScale.heightFactor
            Layout.preferredHeight: implicitHeight
            title: Translations.current.text("date")
            value: root.header.dateText
            loading: root.header.loading
            boxColor: root.header.boxColor
            topStartRadius: 20 * ScreenScale.radiusFactor; topEndRadius: 20 * ScreenScale.radiusFactor; bottomStartRadius: 10 * ScreenScale.radiusFactor; bottomEndRadius: 10 * ScreenScale.radiusFactor
            onTapped: root.header.tapDate()
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 10 * ScreenScale.widthFactor
            Layout.rightMargin: 10 * ScreenScale.widthFactor
            Layout.bottomMargin: 5 * ScreenScale.heightFactor
            spacing: 10 * ScreenScale.widthFactor
            WorkoutSettingBox {
                objectName: "summaryStartTimeBox"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: implicitHeight
                title: Translations.current.text("start_time")
                value: root.header.startTimeText
                loading: root.header.loading
                boxColor: root.header.boxColor
                topStartRadius: 10 * ScreenScale.radiusFactor; topEndRadius: 10 * ScreenScale.radiusFactor; bottomStartRadius: 20 * ScreenScale.radiusFactor; bottomEndRadius: 10 * ScreenScale.radiusFactor
                onTapped: root.header.tapStartTime()
            }
            WorkoutSettingBox {
                objectName: "summaryDurationBox"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: implicitHeight
                title: Translations.current.text("duration")
                value: root.header.durationText
                loading: root.header.loading
                boxColor: root.header.boxColor
                onTapped: root.header.tapDuration()
            }
            WorkoutSettingBox {
                objectName: "summaryCaloriesBox"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: implicitHeight
                title: Translations.current.text("calories")
                value: root.header.caloriesText
                loading: root.header.loading
                boxColor: root.header.boxColor
                topStartRadius: 10 * ScreenScale.radiusFactor; topEndRadius: 10 * ScreenScale.radiusFactor; bottomStartRadius: 10 * ScreenScale.radiusFactor; bottomEndRadius: 20 * ScreenScale.radiusFactor
                onTapped: root.header.tapCalories()
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The photo statistics card: the photo count, the time span, the last 30
// days and the comparison readiness, then one chip per pose; or its empty
// state.
Item {
    id: root
    objectName: "photoAnalysisCard"
    required property PhotoAnalysisCardPresenter presenter

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: root.presenter.hasPhotos ? card.implicitHeight : empty.implicitHeight

    CardEmptyState {
        id: empty
        objectName: "photoStatsEmpty"
        visible: !root.presenter.hasPhotos
        width: root.width
        icon: root.presenter.emptyIcon
        title: root.presenter.emptyTitle
        message: root.presenter.emptyMessage
    }

    CardPanel {
        id: card
        objectName: "photoStatsPanel"
        visible: root.presenter.hasPhotos
        width: root.width
        panelStyle: "glass"

        CardHeaderRow {
            width: parent.width
            icon: root.presenter.headerIcon
            title: root.presenter.title
            CardPill {
                objectName: "photoCountPill"
                text: root.presenter.pillText
            }
        }
        Item { width: 1; height: 12 * ScreenScale.heightFactor }
        CardStatRow {
            name: "photoStat"
            width: parent.width
            stats: root.presenter.stats
        }
        Column {
            objectName: "photoPoses"
            visible: root.presenter.showPoses
            width: parent.width
            CardDivider { width: parent.width }
            Flow {
                width: parent.width
                spacing: 8 * ScreenScale.widthFactor
                Repeater {
                    model: root.presenter.poseChips
                    Rectangle {
                        id: chip
                        required property string modelData
                        required property int index
                        implicitWidth: chipText.implicitWidth + 20 * ScreenScale.widthFactor
                        implicitHeight: chipText.implicitHeight + 10 * ScreenScale.heightFactor
                        radius: 8 * ScreenScale.radiusFactor
                        color: Qt.rgba(1, 1, 1, 0.06)
                        Text {
                            id: chipText
                            objectName: "photoPoseChip" + chip.index
                            anchors.centerIn: parent
                            text: chip.modelData
                            textFormat: Text.PlainText
                            color: Qt.rgba(1, 1, 1, 0.7)
                            font.pixelSize: 11 * ScreenScale.fontFactor
                        }
                    }
                }
            }
        }
    }
}

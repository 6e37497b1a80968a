pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The photo analysis card: the mode's title with the pose, the date line,
// the photo or the before-and-after pair (each only when its file passed the
// presenter's check; decoded at the size shown, off the UI thread) and the
// coach's analysis; or its empty state. The analysis shows as plain text.
Item {
    id: root
    objectName: "photoVisualAnalysisCard"
    required property PhotoVisualAnalysisCardPresenter presenter

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: root.presenter.hasPhotos ? card.implicitHeight : empty.implicitHeight

    CardEmptyState {
        id: empty
        objectName: "photoAnalysisEmpty"
        visible: !root.presenter.hasPhotos
        width: root.width
        icon: root.presenter.emptyIcon
        title: root.presenter.emptyTitle
        message: root.presenter.emptyMessage
    }

    CardPanel {
        id: card
        objectName: "photoAnalysisPanel"
        visible: root.presenter.hasPhotos
        width: root.width
        panelStyle: "glass"

        CardHeaderRow {
            width: parent.width
            icon: root.presenter.headerIcon
            accent: root.presenter.accent
            title: root.presenter.title
            CardPill {
                objectName: "photoPosePill"
                visible: root.presenter.showPose
                text: root.presenter.poseText
                tint: root.presenter.accent
            }
        }
        Text {
            objectName: "photoDateLine"
            width: parent.width
            topPadding: 8 * ScreenScale.heightFactor
            text: root.presenter.dateLine
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Qt.rgba(1, 1, 1, 0.5)
            font.pixelSize: 12 * ScreenScale.fontFactor
        }
        Item { width: 1; height: 12 * ScreenScale.heightFactor }
        Row {
            id: pair
            objectName: "photoPair"
            visible: root.presenter.compare && root.presenter.comparePhotoCount > 0
            width: parent.width
            spacing: root.presenter.comparePhotoCount > 1 ? 8 * ScreenScale.widthFactor : 0
            readonly property real share: (pair.width - pair.spacing * (root.presenter.comparePhotoCount - 1))
                                          / Math.max(1, root.presenter.comparePhotoCount)
            Column {
                objectName: "photoBefore"
                visible: root.presenter.showBefore
                width: pair.share
                spacing: 4 * ScreenScale.heightFactor
                CardPhoto {
                    objectName: "photoBeforeFrame"
                    width: parent.width
                    height: 160 * ScreenScale.heightFactor
                    source: root.presenter.beforeSource
                }
                Text {
                    objectName: "photoBeforeCaption"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.presenter.beforeCaption
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.5)
                    font.pixelSize: 11 * ScreenScale.fontFactor
                }
            }
            Column {
                objectName: "photoAfter"
                visible: root.presenter.showAfter
                width: pair.share
                spacing: 4 * ScreenScale.heightFactor
                CardPhoto {
                    objectName: "photoAfterFrame"
                    width: parent.width
                    height: 160 * ScreenScale.heightFactor
                    source: root.presenter.afterSource
                }
                Text {
                    objectName: "photoAfterCaption"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.presenter.afterCaption
                    textFormat: Text.PlainText
                    color: root.presenter.accent
                    font.pixelSize: 11 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                }
            }
        }
        CardPhoto {
            objectName: "photoSingle"
            visible: !root.presenter.compare && root.presenter.showPhoto
            width: parent.width
            height: 200 * ScreenScale.heightFactor
            cornerRadius: 12
            source: root.presenter.photoSource
        }
        CardDivider { width: parent.width }
        Text {
            objectName: "photoAnalysisText"
            width: parent.width
            text: root.presenter.analysisText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "white"
            font.pixelSize: 13 * ScreenScale.fontFactor
            lineHeight: 1.2
        }
    }
}

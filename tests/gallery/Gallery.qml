import QtQuick
import Korvella

// The UI kit's gallery: its sections one under the other, scrollable, or
// only the one named by `only`. A section is a file in sections/, a
// self-contained Item 360 design units wide with its implicit height set,
// showing its components in their states. Adding a section is one line: its
// file name in `sections`.
Rectangle {
    id: root
    objectName: "gallery"
    color: "#14142B"

    readonly property var sections: [
        "ButtonsSection.qml",
        "HeatMapSection.qml",
        "SideMenuSection.qml",
        "PageViewSection.qml",
        "EffectsSection.qml",
        "PaintedViewsSection.qml",
        "SwiperSection.qml",
        "WeightWheelSection.qml",
        "ChartsSection.qml",
        "SheetsSection.qml",
        "PickersSection.qml",
        "AiTextBoxSection.qml",
        "MuscleMapSection.qml",
        "DialogsSection.qml",
        "CoachCardsSection.qml",
        "CoachBodyCardsSection.qml",
        "CoachTrainingCardsSection.qml",
        "PieRadarChartsSection.qml",
        "SignatureSection.qml",
        "SnackBarSection.qml",
        "SettingsListSection.qml",
    ]
    // A section's file name: only that section is shown. Empty: all.
    property string only: ""

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        clip: true

        Column {
            id: column
            width: parent.width
            spacing: 24

            Repeater {
                model: root.sections
                Loader {
                    required property string modelData
                    objectName: "gallerySection:" + modelData
                    active: root.only === "" || root.only === modelData
                    visible: active
                    source: "sections/" + modelData
                }
            }
        }
    }
}

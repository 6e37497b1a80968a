import QtQuick
import Korvella

// The weight trend chart on its glass card (200 units tall), or, with fewer
// than two readings, the 80-unit placeholder card. Everything drawn comes
// from `model` (WeightChartModel).
Item {
    id: root
    objectName: "weightChart"
    required property WeightChartModel model

    implicitHeight: (root.model.placeholder ? 80 : 200) * ScreenScale.heightFactor

    Item {
        objectName: "weightChartPlaceholder"
        visible: root.model.placeholder
        anchors.fill: parent
        // The row lies over the card, not in it: centred on the card, it
        // does not feed the card's implicit size.
        BodyGlassCard { anchors.fill: parent; borderRadius: 20 }
        Row {
            anchors.centerIn: parent
            spacing: 8 * ScreenScale.widthFactor
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.placeholderIcon.glyph
                font.family: root.model.placeholderIcon.family
                font.pixelSize: root.model.placeholderIcon.size * ScreenScale.fontFactor
                color: Qt.rgba(1, 1, 1, 0.3)
            }
            Text {
                objectName: "weightChartPlaceholderText"
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.placeholderText
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.5)
                font.pixelSize: 13 * ScreenScale.fontFactor
            }
        }
    }

    Item {
        objectName: "weightChartCard"
        visible: !root.model.placeholder
        anchors.fill: parent
        // What runs past the plot (the projection towards a goal outside the
        // range, a dot on the edge) shows in the card's padding and ends at
        // the card's edge.
        clip: true
        BodyGlassCard { anchors.fill: parent; borderRadius: 20 }
        // Over the card rather than in it: the card clips its content at its
        // padding, and the dots and the touch marker on the plot's edges
        // reach into that padding.
        SeriesLineChart {
            // A chart's x runs left to right in either direction.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            anchors.fill: parent
            anchors.leftMargin: 8 * ScreenScale.widthFactor
            anchors.bottomMargin: 8 * ScreenScale.heightFactor
            anchors.topMargin: 16 * ScreenScale.heightFactor
            anchors.rightMargin: 16 * ScreenScale.widthFactor
            model: root.model.chart
            tooltipFontSize: root.model.tooltipFontSize
        }
    }
}

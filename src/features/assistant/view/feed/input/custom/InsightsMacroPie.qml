import QtQuick
import Korvella

// The insights demo's macro pie: the three sections around a hole, with
// gaps between them, each titled with its share in small white letters.
Item {
    id: root
    objectName: "insightsMacroChart"

    required property DemoInsightsModel model

    PieChart {
        anchors.fill: parent
        LayoutMirroring.enabled: false
        sections: root.model.macroSections
        centerRadius: root.model.pieCenterRadius
        sectionsSpace: root.model.pieGap
        borderWidth: 0
        // The title is made by the pie's loaders, which qmllint cannot follow.
        // qmllint disable unqualified
        badge: Text {
            textFormat: Text.PlainText
            color: root.model.textColor
            font.pixelSize: 10 * ScreenScale.fontFactor
            font.weight: Font.Bold
        }
        // qmllint enable unqualified
    }
}

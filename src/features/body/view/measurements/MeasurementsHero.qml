pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// The measurements summary: how many types have a value, the biggest mover,
// the region chips, the compare, share and last-logged chips, over the body
// silhouette. `hero` is the page model's map.
Item {
    id: root
    required property var hero
    required property MeasurementsPageModel model
    implicitHeight: card.height + 16 * ScreenScale.heightFactor

    component Chip: Rectangle {
        id: chip
        property string text
        property string glyph
        property bool dot: false
        property string extra
        implicitWidth: chipRow.implicitWidth + 16 * ScreenScale.widthFactor
        implicitHeight: chipRow.implicitHeight + 10 * ScreenScale.heightFactor
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.15)
        opacity: enabled ? 1 : 0.5
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 5 * ScreenScale.widthFactor
            Text { text: chip.glyph; font.family: "Font Awesome 6 Free"; font.weight: 900; color: "white"; font.pixelSize: 11 * ScreenScale.fontFactor; anchors.verticalCenter: parent.verticalCenter }
            Text { text: chip.text; color: "white"; font.pixelSize: 12 * ScreenScale.fontFactor; font.weight: Font.DemiBold }
            Rectangle { visible: chip.dot; width: 6; height: 6; radius: 3; color: "#FF9500"; anchors.verticalCenter: parent.verticalCenter }
            Text { visible: chip.extra !== ""; text: chip.extra; color: "#FFD60A"; font.pixelSize: 12 * ScreenScale.fontFactor; font.weight: Font.DemiBold }
        }
    }

    Rectangle {
        id: card
        width: parent.width
        height: content.implicitHeight + 36 * ScreenScale.heightFactor
        radius: 20 * ScreenScale.radiusFactor
        color: "#2A9D8F"
        clip: true
        Image {
            objectName: "measurementsSilhouette"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: 180 * ScreenScale.heightFactor
            fillMode: Image.PreserveAspectFit
            source: "qrc:/assets/images/body_silhouette.webp"
            opacity: root.hero.silhouetteOpacity ?? 0.12
        }
        Column {
            id: content
            x: 18 * ScreenScale.widthFactor
            y: 18 * ScreenScale.heightFactor
            width: parent.width - 36 * ScreenScale.widthFactor
            spacing: 10 * ScreenScale.heightFactor
            RowLayout {
                width: parent.width
                Text { text: root.hero.label ?? ""; color: Qt.rgba(1, 1, 1, 0.65); font.bold: true; font.letterSpacing: 1.2; font.pixelSize: 11 * ScreenScale.fontFactor }
                Item { Layout.fillWidth: true }
                Repeater {
                    model: root.hero.regions ?? []
                    delegate: Row {
                        id: region
                        required property var modelData
                        spacing: 4
                        Rectangle { width: 7; height: 7; radius: 3.5; color: region.modelData.color; anchors.verticalCenter: parent.verticalCenter }
                        Text { text: region.modelData.name; color: "white"; font.pixelSize: 10 * ScreenScale.fontFactor }
                    }
                }
            }
            Row {
                spacing: 6 * ScreenScale.widthFactor
                Text { objectName: "measurementsLogged"; text: String(root.hero.logged ?? 0); color: "white"; font.bold: true; font.pixelSize: 36 * ScreenScale.fontFactor }
                Text { objectName: "measurementsTotal"; text: root.hero.totalText ?? ""; color: Qt.rgba(1, 1, 1, 0.8); font.pixelSize: 15 * ScreenScale.fontFactor; anchors.baseline: parent.children[0].baseline }
            }
            Chip {
                objectName: "measurementsMover"
                visible: root.hero.hasMover ?? false
                glyph: (root.hero.moverFalling ?? false) ? "\ue097" : "\ue098"
                text: root.hero.moverText ?? ""
            }
            Text {
                objectName: "measurementsFirst"
                visible: root.hero.showFirstMeasurement ?? false
                width: parent.width * 0.7
                wrapMode: Text.Wrap
                text: root.hero.firstMeasurementText ?? ""
                color: Qt.rgba(1, 1, 1, 0.8); font.pixelSize: 13 * ScreenScale.fontFactor
            }
            Flow {
                width: parent.width * 0.8
                spacing: 8 * ScreenScale.widthFactor
                Chip {
                    objectName: "measurementsCompare"
                    visible: root.hero.showCompare ?? false
                    enabled: root.model.compareEnabled
                    glyph: "\uf362"
                    text: root.hero.compareText ?? ""
                    TapHandler { onTapped: root.model.compareDates() }
                }
                Chip {
                    objectName: "measurementsShare"
                    visible: root.hero.showShare ?? false
                    enabled: root.model.shareEnabled
                    glyph: "\uf1e0"
                    text: root.hero.shareText ?? ""
                    TapHandler { onTapped: root.model.shareProgress() }
                }
                Chip {
                    objectName: "measurementsLastLogged"
                    visible: root.hero.showLastLogged ?? false
                    glyph: "\uf017"
                    text: root.hero.lastLoggedText ?? ""
                    dot: root.hero.timeToMeasure ?? false
                    extra: (root.hero.timeToMeasure ?? false) ? root.hero.timeToMeasureText : ""
                }
            }
        }
    }
}

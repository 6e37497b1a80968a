import QtQuick
import Korvella

// The tour's food-photo demo: the sample photo under the scanning drawing,
// then the canned result in the nutrition answer view, fading and sliding
// up into place.
Item {
    id: root
    objectName: "demoNutritionCamera"

    required property DemoNutritionCameraModel model

    width: root.parent ? root.parent.width : 0
    implicitHeight: (root.model.results ? results.implicitHeight : scanning.implicitHeight)
                    + root.model.bottomSpace * ScreenScale.heightFactor
    height: implicitHeight

    Column {
        id: scanning
        objectName: "scanningView"
        visible: root.model.scanning
        width: root.width - 40 * ScreenScale.widthFactor
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 30 * ScreenScale.heightFactor

        Rectangle {
            id: frame
            width: parent.width
            height: width
            radius: 24 * ScreenScale.radiusFactor
            color: root.model.frameBorder
            clip: true
            Image {
                objectName: "demoFoodPhoto"
                anchors.fill: parent
                anchors.margins: 1
                source: root.model.photoSource
                fillMode: Image.PreserveAspectCrop
                asynchronous: false
                ScanningOverlay {
                    running: root.model.scanning
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12 * ScreenScale.widthFactor
            // A turning cyan arc, 20 across with a stroke of 2.
            ProgressRing {
                id: spinner
                objectName: "demoAnalyzingSpinner"
                anchors.verticalCenter: parent.verticalCenter
                value: 0.75
                lineWidth: 2 * ScreenScale.widthFactor
                radius: 10 * ScreenScale.widthFactor - spinner.lineWidth / 2
                progressColor: root.model.accent
                trackColor: "transparent"
                RotationAnimation on rotation {
                    running: root.model.scanning
                    loops: Animation.Infinite
                    from: 0
                    to: 360
                    duration: 1000
                }
            }
            Text {
                objectName: "demoAnalyzingText"
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.analyzingText
                textFormat: Text.PlainText
                color: root.model.analyzingColor
                font.pixelSize: 16 * ScreenScale.fontFactor
                font.weight: Font.Medium
            }
        }
    }

    Loader {
        id: results
        objectName: "resultsView"
        active: root.model.results && root.model.answer !== null
        width: root.width - 40 * ScreenScale.widthFactor
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: 0
        transform: Translate {
            id: slide
            y: 0
        }
        sourceComponent: AssistantStreamNutritionAnswerView {
            width: results.width
            model: root.model.answer
        }
        onLoaded: {
            slide.y = root.model.slideFrom * results.implicitHeight
            enter.restart()
        }
        ParallelAnimation {
            id: enter
            NumberAnimation {
                target: results
                property: "opacity"
                from: 0
                to: 1
                duration: root.model.transitionMs
                easing.type: Easing.InOutQuad
            }
            NumberAnimation {
                target: slide
                property: "y"
                to: 0
                duration: root.model.transitionMs
                easing.type: Easing.OutCubic
            }
        }
    }
}

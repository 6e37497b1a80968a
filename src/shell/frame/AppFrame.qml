import QtQuick
import Korvella

// The app frame around the routed content, from the outside in: the page
// (it does not resize for the on-screen keyboard: views that must stay clear
// of it use AvoidTheKeyboard), the platform's permission questions drawn
// above everything, the progress overlay above everything the app itself
// shows, and the overlay navigator. The navigator holds the radial-menu
// canvas, and on it the overlay's six layers, bottom to top, each in the
// app's text direction; above them its full-height sheet.
Item {
    id: root
    required property CustomMaterialApp app

    // One entry of the overlay, in the app's text direction.
    component Layer: Item {
        required property bool rightToLeft
        anchors.fill: parent
        LayoutMirroring.enabled: rightToLeft
        LayoutMirroring.childrenInherit: true
    }

    Item {
        id: overlayNavigator
        objectName: "overlayNavigator"
        anchors.fill: parent
        Component.onCompleted: root.app.mountOverlayNavigator(overlayNavigator)

        RadialMenuCanvas {
            id: canvas
            objectName: "radialMenuCanvas"
            anchors.fill: parent

            // 1. The routed content, distorted while the coach is loading.
            Layer {
                objectName: "contentLayer"
                rightToLeft: root.app.rightToLeft
                AnimatedDistortionWrapper {
                    anchors.fill: parent
                    controller: root.app.distortion
                    RouterStackHost {
                        id: routedContent
                        objectName: "routedContent"
                        anchors.fill: parent
                        host: root.app.rootHost
                    }
                }
            }
            // 2. The navigation chrome; its pie menu opens on the canvas.
            Layer {
                objectName: "chromeLayer"
                rightToLeft: root.app.rightToLeft
                NavigationPage {
                    objectName: "navigationPage"
                    anchors.fill: parent
                    chrome: root.app.chrome
                    menuCanvas: canvas
                }
            }
            // 3. The coach, once it has registered its view.
            Layer {
                objectName: "coachLayer"
                rightToLeft: root.app.rightToLeft
                Loader {
                    id: coachLoader
                    objectName: "coachView"
                    anchors.fill: parent
                    // Made with its properties: the view requires its holder.
                    function reload() {
                        coachLoader.setSource(root.app.coachView, root.app.coachProperties)
                    }
                    Component.onCompleted: coachLoader.reload()
                    Connections {
                        target: root.app
                        function onCoachViewChanged() { coachLoader.reload() }
                    }
                    // The coach blurs the routed content under it. Handed over
                    // once per loaded view: a binding whose condition reads the
                    // property it writes would loop.
                    onLoaded: {
                        if ("blurSource" in coachLoader.item) coachLoader.item.blurSource = routedContent
                    }
                }
            }
            // 4. The workout keyboard, once it has registered its view.
            Layer {
                objectName: "keyboardLayer"
                rightToLeft: root.app.rightToLeft
                Loader {
                    id: keyboardLoader
                    objectName: "workoutKeyboardView"
                    anchors.fill: parent
                    // Made with its properties: the view requires its holder.
                    function reload() {
                        keyboardLoader.setSource(root.app.workoutKeyboardView, root.app.workoutKeyboardProperties)
                    }
                    Component.onCompleted: keyboardLoader.reload()
                    Connections {
                        target: root.app
                        function onWorkoutKeyboardViewChanged() { keyboardLoader.reload() }
                    }
                }
            }
            // 5. The app-wide alert.
            Layer {
                objectName: "alertLayer"
                rightToLeft: root.app.rightToLeft
                AlertPage {
                    objectName: "alertPage"
                    anchors.fill: parent
                    cubit: root.app.alertCubit
                }
            }
            // 6. The personal-record celebration (confetti and the record
            // bar), once it has registered its view.
            Layer {
                objectName: "celebrationLayer"
                rightToLeft: root.app.rightToLeft
                Loader {
                    id: celebrationLoader
                    objectName: "celebrationView"
                    anchors.fill: parent
                    function reload() {
                        celebrationLoader.setSource(root.app.celebrationView, root.app.celebrationProperties)
                    }
                    Component.onCompleted: celebrationLoader.reload()
                    Connections {
                        target: root.app
                        function onCelebrationViewChanged() { celebrationLoader.reload() }
                    }
                }
            }
        }

        // The overlay's full-height sheet, above the six layers.
        Layer {
            objectName: "overlaySheetLayer"
            rightToLeft: root.app.rightToLeft
            OverlaySheet {
                objectName: "overlaySheet"
                anchors.fill: parent
                host: root.app.overlaySheets
            }
        }
    }

    // General dialogs and overlay entries (the celebrations), above the
    // overlay's sheet; the confetti facility's bursts above them.
    Item {
        objectName: "overlayRouteHost"
        anchors.fill: parent
        LayoutMirroring.enabled: root.app.rightToLeft
        LayoutMirroring.childrenInherit: true
    }
    Item {
        objectName: "confettiHost"
        anchors.fill: parent
        enabled: false
    }

    ProgressOverlay {
        objectName: "progressOverlay"
        anchors.fill: parent
        controller: root.app.progressOverlay
    }

    // The platform's permission questions, over everything the app draws.
    PermissionPrompt {
        objectName: "permissionPrompt"
        anchors.fill: parent
        controller: root.app.permissionPrompt
        LayoutMirroring.enabled: root.app.rightToLeft
        LayoutMirroring.childrenInherit: true
    }
}

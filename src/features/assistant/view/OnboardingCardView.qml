import QtQuick
import Korvella

// An onboarding card in the transcript, hosted by its view name, with the
// same outer space as an input.
Item {
    id: root
    objectName: "onboardingCardView"

    required property AssistantCubit coach
    required property CoachViewRegistry registry
    required property string itemKey
    required property string viewName
    property var parameters: ({})

    readonly property real sideMargin: 12 * ScreenScale.widthFactor
    readonly property real verticalMargin: 4 * ScreenScale.heightFactor

    implicitHeight: host.implicitHeight + 2 * root.verticalMargin

    CoachViewHost {
        id: host
        objectName: "onboardingCardHost"
        x: root.sideMargin
        y: root.verticalMargin
        width: root.width - 2 * root.sideMargin
        height: implicitHeight
        coach: root.coach
        registry: root.registry
        itemKey: root.itemKey
        viewName: root.viewName
        parameters: root.parameters
    }
}

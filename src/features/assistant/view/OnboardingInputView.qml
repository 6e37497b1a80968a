import QtQuick
import Korvella

// An onboarding step's answer control in the transcript, hosted by its view
// name: fully there while the step waits for its answer, half transparent
// and deaf to touches once answered; a plain continue button sits at the end
// of its row.
Item {
    id: root
    objectName: "onboardingInputView"

    required property AssistantCubit coach
    required property CoachViewRegistry registry
    required property string itemKey
    required property string viewName
    property var parameters: ({})

    readonly property OnboardingItemPresenter presenter: OnboardingItemPresenter {
        coach: root.coach
        itemKey: root.itemKey
    }

    implicitHeight: host.implicitHeight + 2 * root.presenter.verticalMargin * ScreenScale.heightFactor

    CoachViewHost {
        id: host
        objectName: "onboardingInputHost"
        y: root.presenter.verticalMargin * ScreenScale.heightFactor
        // The row's whole width either way: a view at the end of its row
        // lays itself out from the trailing edge (sized by its own content,
        // a wrapping view would have no width to wrap in).
        width: root.width - 2 * root.presenter.sideMargin * ScreenScale.widthFactor
        anchors.left: root.presenter.alignEnd ? undefined : parent.left
        anchors.right: root.presenter.alignEnd ? parent.right : undefined
        anchors.leftMargin: root.presenter.sideMargin * ScreenScale.widthFactor
        anchors.rightMargin: root.presenter.sideMargin * ScreenScale.widthFactor
        height: implicitHeight
        coach: root.coach
        registry: root.registry
        itemKey: root.itemKey
        viewName: root.viewName
        parameters: root.parameters
        enabled: root.presenter.active
        opacity: root.presenter.opacity
        Behavior on opacity { NumberAnimation { duration: root.presenter.fadeMs } }
    }
}

import QtQuick
import QtQuick.Layouts
import Korvella

// The set entry page's frame of buttons: a top bar (information and
// history, around the page's logo, which the page draws behind its cards)
// that slides away while the history card shows, free space, and a bottom
// bar of previous, add and next. What shows and what is enabled is the page
// holder's.
Item {
    id: root
    objectName: "setEntryActionButtons"

    required property SetEntryPageCubit cubit
    property real topInset: 0
    property real bottomRoom: 30 * ScreenScale.heightFactor

    readonly property bool rightToLeft: root.LayoutMirroring.enabled
    readonly property color muted: root.cubit.buttonColor
    // Where the top bar is: the page centres its logo in it.
    readonly property real topBarY: topBar.y
    readonly property real topBarHeight: topBar.height

    Item {
        id: topBar
        objectName: "setEntryTopBar"
        x: 0
        width: root.width
        height: 60 * ScreenScale.heightFactor
        y: root.cubit.historyViewToggled ? -height - root.topInset : root.topInset
        Behavior on y { NumberAnimation { duration: 400; easing.type: Easing.InOutCubic } }

        CustomNavigationButton {
            id: infoButton
            objectName: "informationButton"
            anchors.left: parent.left
            anchors.leftMargin: 15 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            visible: root.cubit.showInformationButton
            icon: root.cubit.informationIcon()
            backgroundColor: root.muted
            borderColor: "transparent"
            SequentialAnimation on opacity {
                PropertyAction { value: 0 }
                PauseAnimation { duration: 400 }
                NumberAnimation { to: 1; duration: 400 }
            }
            onClicked: root.cubit.openExerciseDescription()
        }
        CustomNavigationButton {
            objectName: "historyButton"
            anchors.right: parent.right
            anchors.rightMargin: 15 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            visible: root.cubit.showHistoryButton
            icon: root.cubit.historyIcon()
            backgroundColor: root.muted
            borderColor: "transparent"
            SequentialAnimation on opacity {
                PropertyAction { value: 0 }
                PauseAnimation { duration: 400 }
                NumberAnimation { to: 1; duration: 400 }
            }
            onClicked: root.cubit.toggleHistoryView()
        }
    }

    RowLayout {
        objectName: "setEntryBottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 15 * ScreenScale.widthFactor
        anchors.rightMargin: 15 * ScreenScale.widthFactor
        anchors.bottomMargin: root.bottomRoom
        spacing: 10 * ScreenScale.widthFactor

        CustomSetIconButton {
            objectName: "previousButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            icon: root.cubit.previousIcon(root.rightToLeft)
            active: root.cubit.hasPreviousExercise
            backgroundColor: root.muted
            onTapped: root.cubit.previousExercise()
        }
        CustomSetIconButton {
            objectName: "addButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            icon: root.cubit.addIcon()
            backgroundColor: root.muted
            onTapped: root.cubit.openAddSetOptions()
        }
        CustomSetIconButton {
            objectName: "nextButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            icon: root.cubit.nextIcon(root.rightToLeft)
            active: root.cubit.hasNextExercise
            backgroundColor: root.muted
            onTapped: root.cubit.nextExercise()
        }
    }
}

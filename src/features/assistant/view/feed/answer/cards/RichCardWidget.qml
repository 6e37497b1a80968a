import QtQuick
import Korvella

// The card under a coach answer: 8 points of space, then the card view its
// presenter names (a file of this folder). A presenter that names no view
// shows only the space.
Item {
    id: root
    objectName: "richCardWidget"
    required property RichCardPresenter presenter

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: spacer.height + (loader.status === Loader.Ready ? loader.implicitHeight : 0)

    function showCard() {
        if (root.presenter && root.presenter.view !== "")
            loader.setSource(Qt.resolvedUrl(root.presenter.view + ".qml"), { "presenter": root.presenter })
        else
            loader.source = ""
    }
    onPresenterChanged: root.showCard()
    Component.onCompleted: root.showCard()

    Item {
        id: spacer
        objectName: "richCardSpace"
        width: 1
        height: 8 * ScreenScale.heightFactor
    }

    Loader {
        id: loader
        objectName: "richCardLoader"
        y: spacer.height
        width: root.width
    }
}

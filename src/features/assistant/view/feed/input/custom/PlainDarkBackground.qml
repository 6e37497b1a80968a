import QtQuick
import Korvella

// A plain fill of the model's colour over the whole feed, fading in.
Rectangle {
    id: root
    objectName: "plainDarkBackground"

    required property PlainDarkBackgroundModel model

    width: root.parent ? root.parent.width : 0
    height: root.parent ? root.parent.height : 0
    color: root.model.color
    opacity: 0
    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: root.model.fadeMs
        easing.type: Easing.OutCubic
    }
}

import QtQuick
import QtQuick.Dialogs

// The desktop's photo library: a file dialog over the common picture
// formats. It only answers: its owner destroys it once the answer's handler
// has returned.
FileDialog {
    id: root
    required property var question

    objectName: "photoLibraryDialog"
    title: "Choose a Photo"
    fileMode: FileDialog.OpenFile
    nameFilters: ["Pictures (*.jpg *.jpeg *.png *.webp *.heic *.heif *.bmp *.gif *.tif *.tiff)", "All files (*)"]
    onAccepted: root.question.choose(root.selectedFile)
    onRejected: root.question.cancel()
    Component.onCompleted: root.open()
}

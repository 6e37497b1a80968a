import QtQuick
import QtQuick.Dialogs

// The desktop's photo library: a file dialog over the common picture
// formats. It only answers: its owner destroys it once the answer's handler
// has returned.
FileDialog {
    id: root
    required property var question
    // Several files at once; their order is the dialog's.
    property bool multiple: false

    objectName: "photoLibraryDialog"
    title: "Choose a Photo"
    fileMode: root.multiple ? FileDialog.OpenFiles : FileDialog.OpenFile
    nameFilters: ["Pictures (*.jpg *.jpeg *.png *.webp *.heic *.heif *.bmp *.gif *.tif *.tiff)", "All files (*)"]
    onAccepted: root.multiple ? root.question.chooseMany(root.selectedFiles) : root.question.choose(root.selectedFile)
    onRejected: root.question.cancel()
    Component.onCompleted: root.open()
}

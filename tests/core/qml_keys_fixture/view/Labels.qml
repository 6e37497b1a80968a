import QtQuick

Column {
    Text { text: Translations.current.text("save") }
    Text { text: Translations.current.text( 'cancel' ) }
    Text { text: Translations.current.text("sav_typo") }
    Text { text: Translations.current.text(modelData.key) }
}

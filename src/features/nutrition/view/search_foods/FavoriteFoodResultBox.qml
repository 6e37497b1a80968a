import QtQuick
import Korvella

// A favourite on the search page: the result tile with the favourite's
// name and its calories and serving.
SearchResultBox {
    objectName: "favoriteFoodResultBox"
}

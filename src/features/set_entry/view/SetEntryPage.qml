import QtQuick
import Korvella

// The set entry page: the page's dark blue under its inner navigator, whose
// first page (the content page) and sheets the route's host draws on top.
// The page's holders are offered to those pages by the route.
Rectangle {
    objectName: "setEntryPage"
    required property SetEntryPageCubit setEntryPageCubit
    required property SetCardStackCubit setCardStack
    required property ExerciseHistoryCardCubit exerciseHistoryCard
    color: "#2D2D68"
}

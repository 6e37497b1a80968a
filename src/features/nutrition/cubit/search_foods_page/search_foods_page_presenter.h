#pragma once

// The food search page over its SearchFoodsCubit: which of its three bodies
// shows, when the clear button and Cancel show, the submit order, the rows
// of the favourites and past logs, the result list's states, and the pushes
// of the food detail (a `true` answer closes the page too).

#include "core/async.h"
#include "features/nutrition/cubit/search_foods/search_foods_cubit.h"
#include "features/nutrition/cubit/search_foods_page/search_result_row.h"
#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class SearchFoodsPagePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the food search page")
    Q_PROPERTY(korvella::SearchFoodsCubit *cubit READ cubit CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(Body body READ body NOTIFY changed)
    Q_PROPERTY(bool showsClear READ showsClear NOTIFY changed)
    Q_PROPERTY(bool showsCancel READ showsCancel NOTIFY changed)
    Q_PROPERTY(QVariantList favoriteRows READ favoriteRows NOTIFY savedRowsChanged)
    Q_PROPERTY(QVariantList pastRows READ pastRows NOTIFY savedRowsChanged)
    Q_PROPERTY(bool showsGap READ showsGap NOTIFY savedRowsChanged)
    Q_PROPERTY(bool canOpenCustomFoods READ canOpenCustomFoods CONSTANT)
    Q_PROPERTY(ListState listState READ listState NOTIFY listStateChanged)
    Q_PROPERTY(bool showsResults READ showsResults NOTIFY changed)
    Q_PROPERTY(bool showsSaved READ showsSaved NOTIFY changed)
    Q_PROPERTY(bool showsLoadingFirst READ showsLoadingFirst NOTIFY listStateChanged)
    Q_PROPERTY(bool showsLoadingMore READ showsLoadingMore NOTIFY listStateChanged)
    Q_PROPERTY(bool showsMoreError READ showsMoreError NOTIFY listStateChanged)
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY listStateChanged)
    Q_PROPERTY(QString listText READ listText NOTIFY listStateChanged)
    Q_PROPERTY(QString listButton READ listButton NOTIFY listStateChanged)
    Q_PROPERTY(korvella::IconGlyph addIcon READ addIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph folderIcon READ folderIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph starIcon READ starIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph historyIcon READ historyIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph searchIcon READ searchIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph clearIcon READ clearIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph refreshIcon READ refreshIcon CONSTANT)

public:
    enum class Body { results, saved, empty };
    Q_ENUM(Body)
    // The result list's own states.
    enum class ListState { loadingFirst, firstError, noItems, loadingMore, moreError, shown };
    Q_ENUM(ListState)

    struct Navigator {
        // Pushes the food detail; completes with its result.
        std::function<QCoro::Task<QVariant>(FoodPtr food, std::shared_ptr<LoggedFood> entry, bool addPastFood)> openDetail;
        // Pushes the custom foods list; null while it has no page.
        std::function<QCoro::Task<QVariant>()> openCustomFoods = nullptr;
        // Pops the page with the value while it is on top.
        std::function<void(QVariant)> pop;
        // Dismisses the page's progress overlay, if one shows.
        std::function<void()> dismissOverlay = nullptr;
    };

    SearchFoodsPagePresenter(SearchFoodsCubit *cubit, Navigator navigator, QObject *parent = nullptr);

    SearchFoodsCubit *cubit() const { return cubit_; }
    QString title() const;
    Body body() const;
    bool showsClear() const { return !cubit_->searchQuery().isEmpty(); }
    bool showsCancel() const { return cubit_->textFieldHasFocus(); }
    QVariantList favoriteRows() const { return favoriteRows_; }
    QVariantList pastRows() const { return pastRows_; }
    bool showsGap() const { return !favorites_.empty() && !pastLogs_.empty(); }
    bool canOpenCustomFoods() const { return bool(navigator_.openCustomFoods); }
    ListState listState() const;
    bool showsResults() const { return body() == Body::results; }
    bool showsSaved() const { return body() == Body::saved; }
    bool showsLoadingFirst() const { return listState() == ListState::loadingFirst; }
    bool showsLoadingMore() const { return listState() == ListState::loadingMore; }
    bool showsMoreError() const { return listState() == ListState::moreError; }
    QString listTitle() const;
    QString listText() const;
    QString listButton() const;
    IconGlyph addIcon() const { return IconFonts::icon(IconStyle::material, 0xE145, 24); }
    IconGlyph folderIcon() const { return IconFonts::icon(IconStyle::material, 0xE2C7, 24); }
    IconGlyph starIcon() const { return IconFonts::icon(IconStyle::material, 0xE838, 20); }
    IconGlyph historyIcon() const { return IconFonts::icon(IconStyle::material, 0xE889, 20); }
    IconGlyph searchIcon() const { return IconFonts::icon(IconStyle::material, 0xE8B6, 20); }
    IconGlyph clearIcon() const { return IconFonts::icon(IconStyle::material, 0xE5C9, 18); }
    IconGlyph refreshIcon() const { return IconFonts::icon(IconStyle::material, 0xE5D5, 18); }
    // The row of the result at `index` of the paging controller.
    Q_INVOKABLE QVariantMap resultRow(int index) const;

    // The keyboard's search key: an empty text sends nothing; otherwise the
    // submitted query, a refresh, the analytics event, the overlay dismissed.
    Q_INVOKABLE void submit(const QString &text);
    Q_INVOKABLE void textEdited(const QString &text) { cubit_->updateSearchQuery(text); }
    // The field took or lost the keyboard focus.
    Q_INVOKABLE void fieldFocusChanged(bool focused);
    Q_INVOKABLE void clear() { cubit_->clearSearchQuery(); }
    Q_INVOKABLE void cancel() { cubit_->unfocusTextField(); }
    Q_INVOKABLE void openResult(int index);
    Q_INVOKABLE void openFavorite(int index);
    Q_INVOKABLE void openPastLog(int index);
    Q_INVOKABLE void openCustomFoods();

Q_SIGNALS:
    void changed();
    void listStateChanged();
    // The favourites or the past logs changed.
    void savedRowsChanged();

private:
    GuardedTask open(FoodPtr food, std::shared_ptr<LoggedFood> entry, bool addPastFood);
    GuardedTask openCustomFoodsList();
    // Rebuilds the saved rows when the state holds other favourites or past
    // logs; true when it did. The rows are built once per change, not at
    // every read: a favourite's row reads its stored entry.
    bool refreshSaved(const SearchFoodsState &state);

    SearchFoodsCubit *cubit_;
    Navigator navigator_;
    std::vector<std::shared_ptr<FavoriteFoodSnapshot>> seenFavorites_;
    std::vector<std::shared_ptr<LoggedFood>> seenPastLogs_;
    std::vector<FavoriteResultRow> favorites_;
    std::vector<std::shared_ptr<LoggedFood>> pastLogs_;
    QVariantList favoriteRows_;
    QVariantList pastRows_;
};

}  // namespace korvella

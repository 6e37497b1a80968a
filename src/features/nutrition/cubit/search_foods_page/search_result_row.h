#pragma once

// What one row of the food search shows: the lines of its title (the age of
// a past log, the custom-food tag, the name) and its subtitle, for a past
// log, a database food with or without servings, a custom food, and a
// favourite; and, for a favourite, the entry the row opens.

#include "domain/nutrition/food_log_item.h"

#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace korvella {

class FavoriteFoodSnapshot;

struct SearchResultRow {
    QString age{};  // empty unless a past log
    bool customFood = false;
    QString name{};
    QString subtitle{};
    bool operator==(const SearchResultRow &) const = default;
    QVariantMap toVariant() const;
};

// A search result (`pastLog` null) or a past log of `food`.
SearchResultRow searchResultRow(const Food &food, const LoggedFood *pastLog);

struct FavoriteResultRow {
    SearchResultRow row{};
    // What the row opens in the food detail (add-again mode).
    std::shared_ptr<LoggedFood> opens{};
};

// None when the favourite's stored entry cannot be read.
std::optional<FavoriteResultRow> favoriteResultRow(const FavoriteFoodSnapshot &favorite);

}  // namespace korvella

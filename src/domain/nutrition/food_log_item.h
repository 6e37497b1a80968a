#pragma once

// One line of a meal in the nutrition journal: a logged food, a quick-add
// entry or a scanned-food estimate. Entries are shared by pointer between a
// meal, the journal screens and favourites.

#include "domain/domain_enums.h"
#include "domain/nutrition/food.h"
#include "domain/workout_plan/protocols/shareable_item.h"
#include "core/json.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>

namespace korvella {

class FoodLogItem;
using FoodLogItemPtr = std::shared_ptr<FoodLogItem>;

class FoodLogItem : public ShareableItem {
public:
    virtual ~FoodLogItem() = default;

    QString identifier;
    FoodLogType type() const { return type_; }

    virtual double getCalories() const = 0;
    virtual double getProtein() const = 0;
    virtual double getCarbs() const = 0;
    virtual double getFat() const = 0;
    virtual QString getTitle() const = 0;
    virtual Json dictionaryObject() const = 0;
    // A new entry read back from this entry's map.
    virtual FoodLogItemPtr clone() const = 0;

    // Entries are the same entry when their identifiers are equal, whatever
    // their kind or amounts; the relation is symmetric.
    bool sameEntry(const FoodLogItem &other) const { return identifier == other.identifier; }
    std::size_t hashCode() const;

protected:
    explicit FoodLogItem(FoodLogType type);
    FoodLogItem(FoodLogType type, const Json &dictionary, std::string_view recordName);
    FoodLogItem(const FoodLogItem &) = default;
    // {"identifier", "type"} followed by the record base keys.
    Json baseDictionaryObject() const;
    // Appends the base keys to an entry's own map, keeping its nulls.
    Json withBase(Json own) const;

private:
    FoodLogType type_;
};

bool operator==(const FoodLogItem &a, const FoodLogItem &b);

class LoggedFood : public FoodLogItem {
public:
    LoggedFood();  // no food, quantity or serving yet
    // Throws RecordReadError when "identifier" is not a text, "food" is not
    // a readable food map, "quantity" is not a number or "trackedServing" is
    // not a map.
    explicit LoggedFood(const Json &dictionary);

    FoodPtr food;
    std::optional<double> quantity;
    std::optional<Serving> trackedServing;

    // Per-gram amount x serving weight x quantity; 0 without a food or a
    // serving, a missing quantity counting as 1.
    double getCalories() const override;
    double getProtein() const override;
    double getCarbs() const override;
    double getFat() const override;
    QString getTitle() const override;
    Json dictionaryObject() const override;
    FoodLogItemPtr clone() const override;

private:
    double amount(double perGram) const;
};

class LoggedCalories : public FoodLogItem {
public:
    // `logId` wins over the map's "identifier". Throws RecordReadError when
    // an amount is not a number or "description"/"identifier" not a text.
    explicit LoggedCalories(const Json &dictionary = Json(), const std::optional<QString> &logId = std::nullopt);

    double calories = 0;
    QString description;
    double protein = 0;
    double carbs = 0;
    double fats = 0;

    double getCalories() const override { return calories; }
    double getProtein() const override { return protein; }
    double getCarbs() const override { return carbs; }
    double getFat() const override { return fats; }
    QString getTitle() const override { return description; }
    Json dictionaryObject() const override;
    FoodLogItemPtr clone() const override;
};

class ScannedFood : public FoodLogItem {
public:
    // Never fails on the amounts (unreadable ones read as 0); throws
    // RecordReadError when a text field holds another kind of value.
    explicit ScannedFood(const Json &dictionary);
    static std::shared_ptr<ScannedFood> from(const QString &name, const QString &quantityString, double calories,
                                             double carbs, double fat, double protein);

    QString name;
    QString quantityString;
    double calories = 0;
    double protein = 0;
    double carbs = 0;
    double fats = 0;

    double getCalories() const override { return calories; }
    double getProtein() const override { return protein; }
    double getCarbs() const override { return carbs; }
    double getFat() const override { return fats; }
    QString getTitle() const override { return name; }
    Json dictionaryObject() const override;
    FoodLogItemPtr clone() const override;

private:
    ScannedFood();
    void normalizeEstimate();
};

}  // namespace korvella

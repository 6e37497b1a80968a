#pragma once

// The outside food database's parser endpoint: GET
// {host}/api/food-database/v2/parser?app_id=...&app_key=...&ingr=<query>,
// whose answer lists its matches under "hints". The application key travels
// in the address, as the service requires, so neither the address nor the
// network layer's error text (which holds it) is ever logged: a line names
// the status code or the kind of network error only.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <memory>
#include <string_view>
#include <vector>

class QNetworkAccessManager;

namespace korvella {

class Food;

// The service's settings, from the configuration's "food_database" block.
struct FoodDatabaseOptions {
    QString host = {};  // https://host (or http:// on loopback), checked by the configuration
    QString appId = {};  // the application id
    QString appKey = {};  // the application key: a secret
    bool isConfigured() const { return !host.isEmpty() && !appId.isEmpty() && !appKey.isEmpty(); }
};

class FoodDatabaseClient {
public:
    using FoodList = std::vector<std::shared_ptr<Food>>;
    static constexpr std::string_view parserPath = "/api/food-database/v2/parser";

    explicit FoodDatabaseClient(FoodDatabaseOptions options);
    ~FoodDatabaseClient();

    bool isConfigured() const { return options_.isConfigured(); }

    // The foods the service gives for `query`, in its order. Never fails:
    // without settings it answers an empty list at once and sends nothing;
    // a status other than 200, a network error or a body it cannot read
    // give an empty list and one log line.
    QCoro::Task<FoodList> search(QString query);

    // The foods of a 200 answer's body: each element of its "hints" list
    // through Food::fromHit. A body that is not a JSON map, or whose "hints"
    // is not a list, gives none; an element that is not a map or that the
    // reader refuses is skipped and logged.
    static FoodList foodsOfBody(std::string_view body);

private:
    FoodDatabaseOptions options_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace korvella

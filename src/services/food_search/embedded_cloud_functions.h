#pragma once

// The callable functions of a device without a functions host: the one
// function it has is "foodSearchFlow", answered from the shipped food table
// (food_search_table.h), offline. Every other name fails as on a device
// without functions ("unavailable"), so their callers fall back as before.
//
// The table is read at the first "foodSearchFlow" call, on a worker thread,
// and kept in memory; calls made while it is being read wait for the same
// read. Nothing is stored in the data folder.

#include "platform/cloud/cloud_functions.h"

#include <QFuture>

#include <functional>
#include <memory>

namespace korvella {

class FoodSearchTable;

class EmbeddedCloudFunctions : public CloudFunctions {
public:
    using TableLoader = std::function<FoodSearchTable()>;
    static inline const QString foodSearchFlow = QStringLiteral("foodSearchFlow");

    // `loadTable` reads the table (on a worker thread); the shipped one by
    // default.
    explicit EmbeddedCloudFunctions(TableLoader loadTable = {});
    ~EmbeddedCloudFunctions() override;

    // "foodSearchFlow": the list of food maps the request asks for
    // (FoodSearchTable::search); fails "invalid-argument" for a malformed
    // request and "internal" when the table cannot be read. Any other name:
    // "unavailable".
    QCoro::Task<Json> call(QString name, Json data, std::chrono::milliseconds timeout) override;

private:
    using TablePtr = std::shared_ptr<const FoodSearchTable>;
    TableLoader loadTable_;
    std::shared_ptr<QFuture<TablePtr>> table_;
};

}  // namespace korvella

#include "services/food_search/embedded_cloud_functions.h"

#include "core/korvella_logger.h"
#include "services/food_search/food_search_table.h"

#include <qcoro/qcorofuture.h>

#include <QtConcurrent/QtConcurrentRun>

namespace korvella {

EmbeddedCloudFunctions::EmbeddedCloudFunctions(TableLoader loadTable)
    : loadTable_(loadTable ? std::move(loadTable) : TableLoader([] { return FoodSearchTable::shipped(); })) {}

EmbeddedCloudFunctions::~EmbeddedCloudFunctions() = default;

QCoro::Task<Json> EmbeddedCloudFunctions::call(QString name, Json data, std::chrono::milliseconds) {
    if (name != foodSearchFlow) {
        NotConfiguredCloudFunctions none;
        co_return co_await none.call(std::move(name), std::move(data), std::chrono::milliseconds(0));
    }
    const FoodSearchRequest request = FoodSearchRequest::fromCallData(data);
    if (!table_) {
        TableLoader load = loadTable_;
        table_ = std::make_shared<QFuture<TablePtr>>(
            QtConcurrent::run([load]() -> TablePtr { return std::make_shared<const FoodSearchTable>(load()); }));
    }
    // The future is held by the frame as well: this object may go while the
    // read runs, and the read's result stays valid for the answer.
    const std::shared_ptr<QFuture<TablePtr>> running = table_;
    TablePtr table;
    try {
        table = co_await *running;
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("[EmbeddedCloudFunctions.call] the food table cannot be read: ") +
                                QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::error);
        throw FunctionsError(QStringLiteral("internal"), QStringLiteral("The food table cannot be read."));
    }
    co_return table->search(request);
}

}  // namespace korvella

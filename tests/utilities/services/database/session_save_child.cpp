// A process that saves a stream of sessions through the gateway (local copy,
// then the cloud) and prints "saved <id>" after each save has returned, until
// it is killed. Used by the kill test.

#include "app/app_stores.h"
#include "app/models/workout_plan/logs/workout_session_item.h"
#include "platform/cloud/await_task.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/device/shared_prefs.h"
#include "utilities/services/database/data_service.h"

#include <QCoreApplication>

#include <cstdio>

using namespace korvella;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: session_save_child DATA_DIR\n");
        return 2;
    }
    SharedPrefs prefs;
    AppStores stores(QString::fromLocal8Bit(argv[1]), prefs);
    stores.identity().signIn(QStringLiteral("u1"), QStringLiteral("token-u1"));
    DataService &service = stores.dataService();

    const Json map = Json::parse(R"({"start_time":"2024-05-01 10:00:00 ","workout_name":"Push",
        "workout_duration":3600,"target_muscles":"Chest, Triceps"})");
    for (int i = 0; i < 1000000; ++i) {
        const QString id = QStringLiteral("s%1").arg(i, 7, 10, QLatin1Char('0'));
        auto session = std::make_shared<WorkoutSessionItem>(map, id);
        std::vector<std::shared_ptr<WorkoutSessionItem>> batch{session};
        const SaveReport localReport = test::awaitTask(service.saveWorkoutSessionsLocally(batch));
        const bool cloud = test::awaitTask(service.saveWorkoutSessionToDatabase(QStringLiteral("u1"), session));
        if (!localReport.ok() || !cloud) {
            std::fprintf(stderr, "save of %s failed\n", qPrintable(id));
            return 1;
        }
        std::printf("saved %s\n", qPrintable(id));
        std::fflush(stdout);
    }
    return 0;
}

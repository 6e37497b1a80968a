// A process that writes through the gateway until it is killed. Used by the
// kill test.
//   session_save_child DATA_DIR            saves a stream of sessions (local
//                                          copy, then the cloud), printing
//                                          "saved <id>" after each save returned
//   session_save_child DATA_DIR favorites  replaces the favourite foods by two
//                                          sets in turn, printing "replaced <n>"
//   session_save_child FILE open-local     opens the local document store FILE
//                                          (moving an old file to the present
//                                          table) and prints "opened"

#include "platform/cloud/embedded_auth_backend.h"
#include "domain/nutrition/favorite_food_snapshot.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "support/app_registry.h"
#include "support/await_task.h"
#include "platform/cloud/cloud_identity.h"
#include "services/database/data_service.h"
#include "services/database/local_document_store.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace korvella;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const bool favorites = argc == 3 && std::strcmp(argv[2], "favorites") == 0;
    if (argc == 3 && std::strcmp(argv[2], "open-local") == 0) {
        LocalDocumentStore store(QString::fromLocal8Bit(argv[1]));
        std::printf("opened\n");
        return 0;
    }
    if (argc != 2 && !favorites) {
        std::fprintf(stderr, "usage: session_save_child DATA_DIR [favorites] | FILE open-local\n");
        return 2;
    }
    test::AppRegistry registry(QString::fromLocal8Bit(argv[1]));
    const auto auth = registry.get<EmbeddedAuthBackend>();
    // The account survives in the data folder: later runs are signed in already.
    if (!auth->currentUserId()) {
        test::awaitTask(auth->createUserWithEmailAndPassword(QStringLiteral("writer@example.com"),
                                                             QStringLiteral("writer-password")));
    }
    const QString uid = *auth->currentUserId();
    DataService &service = *registry.get<DataService>();

    if (favorites) {
        // Set "A" of 40 favourites and set "B" of 60, in turn.
        std::vector<FavoriteFoodSnapshot> sets[2];
        for (int set = 0; set < 2; ++set) {
            for (int k = 0; k < 40 + 20 * set; ++k) {
                const std::string description = std::string(set == 0 ? "A " : "B ") + std::to_string(k);
                const LoggedCalories quick(Json{{"calories", 100 + k}, {"description", description}});
                sets[set].push_back(FavoriteFoodSnapshot::fromFoodLog(quick));
            }
        }
        for (int n = 0; n < 1000000; ++n) {
            test::awaitTask(service.replaceFavoriteFoodsLocally(sets[n % 2], QStringLiteral("u1")));
            std::printf("replaced %d\n", n);
            std::fflush(stdout);
        }
        return 0;
    }

    const Json map = Json::parse(R"({"start_time":"2024-05-01 10:00:00 ","workout_name":"Push",
        "workout_duration":3600,"target_muscles":"Chest, Triceps"})");
    for (int i = 0; i < 1000000; ++i) {
        const QString id = QStringLiteral("s%1").arg(i, 7, 10, QLatin1Char('0'));
        auto session = std::make_shared<WorkoutSessionItem>(map, id);
        std::vector<std::shared_ptr<WorkoutSessionItem>> batch{session};
        const SaveReport localReport = test::awaitTask(service.saveWorkoutSessionsLocally(batch));
        const bool cloud = test::awaitTask(service.saveWorkoutSessionToDatabase(uid, session));
        if (!localReport.ok() || !cloud) {
            std::fprintf(stderr, "save of %s failed\n", qPrintable(id));
            return 1;
        }
        std::printf("saved %s\n", qPrintable(id));
        std::fflush(stdout);
    }
    return 0;
}

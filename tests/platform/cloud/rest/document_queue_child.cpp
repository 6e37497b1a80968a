// Queues a stream of writes on a REST document client whose service cannot
// be reached, printing "visible <n>" once write n shows in the local view,
// until it is killed. Run by the queue's kill test.

#include "core/async.h"
#include "core/blocking_wait.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/rest/rest_document_database.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv) {
    using namespace korvella;
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: document_queue_child <cache file>\n");
        return 2;
    }
    SessionIdentity identity;
    identity.signIn(QStringLiteral("u1"), QStringLiteral("token"));
    RestCloudOptions project;
    project.projectId = QStringLiteral("demo-kill");
    project.endpoints[QStringLiteral("firestore")] = QStringLiteral("http://127.0.0.1:9");
    RestDocumentDatabaseOptions options;
    options.cacheFile = QString::fromLocal8Bit(argv[1]);
    RestDocumentDatabase documents(project, identity, options);
    for (int n = 0;; ++n) {
        const QString path = QStringLiteral("users/u1/custom_foods/f%1").arg(n);
        if (n % 5 == 4) {
            // Now and then a batch: both or neither.
            WriteBatch batch;
            batch.set(path, Json{{"n", n}});
            batch.set(QStringLiteral("users/u1/settings/last"), Json{{"n", n}}, true);
            runDetached(documents.commit(std::move(batch)));
        } else {
            runDetached(documents.set(path, Json{{"n", n}}));
        }
        const DocumentSnapshot seen = blockingWait(documents.get(path, ReadSource::cache));
        if (!seen.exists || seen.data.value("n", Json()) != n) {
            std::fprintf(stderr, "write %d is not in the local view\n", n);
            return 1;
        }
        std::printf("visible %d\n", n);
        std::fflush(stdout);
        if (n % 20 == 0) QCoreApplication::processEvents();
    }
}

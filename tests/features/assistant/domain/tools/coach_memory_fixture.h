#pragma once

// The coach's memory documents on the real embedded document database in a
// temporary folder, behind a fault-injecting decorator, signed in as "u1", on
// virtual time in Berlin (summer time starts 2024-03-31 at 02:00).

#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/document_database.h"
#include "platform/cloud/embedded_document_database.h"
#include "support/await_task.h"
#include "support/faulty_backends.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace korvella::test {

inline QDateTime berlinAt(int year, int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin"));
}

class CoachMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        setZone("Europe/Berlin");
        time.setNow(berlinAt(2024, 4, 3, 12));
        time.install();
        identity.signIn(QStringLiteral("u1"), QStringLiteral("token-u1"));
        embedded = std::make_unique<EmbeddedDocumentDatabase>(dir.filePath(QStringLiteral("documents.sqlite")),
                                                              identity, &time);
        faulty = std::make_unique<FaultyDocumentDatabase>(*embedded);
    }
    void TearDown() override {
        faulty.reset();
        embedded.reset();
        setZone("UTC");
    }
    static void setZone(const char *zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    DocumentDatabase &db() { return *faulty; }
    // The stored document's data, or null when it does not exist.
    Json stored(const QString &name) {
        const DocumentSnapshot s = awaitTask(embedded->get(QStringLiteral("users/u1/settings/") + name));
        return s.exists ? s.data : Json();
    }
    void store(const QString &name, Json data) {
        awaitTask(embedded->set(QStringLiteral("users/u1/settings/") + name, std::move(data)));
    }
    // Every read of the database fails from now on; writes are counted.
    void failReads() {
        faulty->faults().setRule([this](const StoreOperation &op) -> std::optional<Fault> {
            if (op.kind == QLatin1String("set")) ++writes;
            if (op.kind == QLatin1String("get")) return Fault::failure(CloudErrorCode::internal, QStringLiteral("unreadable document"));
            return std::nullopt;
        });
    }

    QTemporaryDir dir;
    VirtualTime time;
    SessionIdentity identity;
    std::unique_ptr<EmbeddedDocumentDatabase> embedded;
    std::unique_ptr<FaultyDocumentDatabase> faulty;
    int writes = 0;
};

}  // namespace korvella::test

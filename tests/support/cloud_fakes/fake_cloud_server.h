#pragma once

// Every loopback fake of the cloud services on one port of 127.0.0.1, each
// under a path of its own: the realtime database under "/realtime", file
// storage under "/storage", remote config and installations under
// "/remote-config" and "/installations" (one fake serves both), and the
// OAuth endpoints under "/oauth". This is what fake-cloud-server runs and
// what tools/cloud/emulators.py points a project's endpoints at.

#include "support/cloud_fakes/oauth_fake.h"
#include "support/cloud_fakes/realtime_database_fake.h"
#include "support/cloud_fakes/remote_config_fake.h"
#include "support/cloud_fakes/storage_fake.h"

#include <QHttpServer>
#include <QString>

#include <utility>
#include <vector>

namespace korvella::test {

class FakeCloudServer {
public:
    // Listens on 127.0.0.1 on a free port; throws when it cannot.
    FakeCloudServer();
    ~FakeCloudServer();
    FakeCloudServer(const FakeCloudServer &) = delete;
    FakeCloudServer &operator=(const FakeCloudServer &) = delete;

    QString url() const;

    RealtimeDatabaseFake realtimeDatabase{Listening::Mounted};
    StorageFake storage{Listening::Mounted};
    RemoteConfigFake remoteConfig{Listening::Mounted};
    OAuthFake oauth{Listening::Mounted};

private:
    QHttpServer server_;
    quint16 port_ = 0;
    std::vector<std::pair<QString, LoopbackFake *>> mounts_;
};

}  // namespace korvella::test

#include "platform/device/connectivity.h"

#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace korvella::connectivity_test {
namespace {

using Flags = QNetworkInterface::InterfaceFlags;
using F = QNetworkInterface::InterfaceFlag;

struct InterfaceCase {
    const char *name;
    QList<Flags> interfaces;
    ConnectivityResult expected;
};
void PrintTo(const InterfaceCase &c, std::ostream *os) { *os << c.name; }

const InterfaceCase kInterfaceCases[] = {
    {"NoInterfaces", {}, ConnectivityResult::none},
    {"LoopbackOnly", {Flags(F::IsUp) | F::IsRunning | F::IsLoopBack}, ConnectivityResult::none},
    {"CableDown", {Flags(F::IsLoopBack) | F::IsUp | F::IsRunning, Flags(F::CanBroadcast)}, ConnectivityResult::none},
    {"UpButNotRunning", {Flags(F::IsUp)}, ConnectivityResult::none},
    {"CableUp", {Flags(F::IsLoopBack) | F::IsUp | F::IsRunning, Flags(F::IsUp) | F::IsRunning},
     ConnectivityResult::ethernet},
};

class InterfaceRule : public ::testing::TestWithParam<InterfaceCase> {};

TEST_P(InterfaceRule, EthernetWhileANonLoopbackInterfaceIsUp) {
    EXPECT_EQ(SystemConnectivity::fromFlags(GetParam().interfaces), ConnectivityResults{GetParam().expected});
}
INSTANTIATE_TEST_SUITE_P(Table, InterfaceRule, ::testing::ValuesIn(kInterfaceCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SystemConnectivity, BackendAnswersMapToResultsAndDefersWhenItCannotTell) {
    using R = QNetworkInformation::Reachability;
    using M = QNetworkInformation::TransportMedium;
    EXPECT_EQ(SystemConnectivity::fromBackend(R::Disconnected, M::WiFi), ConnectivityResults{ConnectivityResult::none});
    EXPECT_EQ(SystemConnectivity::fromBackend(R::Online, M::WiFi), ConnectivityResults{ConnectivityResult::wifi});
    EXPECT_EQ(SystemConnectivity::fromBackend(R::Site, M::Ethernet), ConnectivityResults{ConnectivityResult::ethernet});
    EXPECT_EQ(SystemConnectivity::fromBackend(R::Local, M::Cellular), ConnectivityResults{ConnectivityResult::mobile});
    EXPECT_EQ(SystemConnectivity::fromBackend(R::Unknown, M::WiFi), std::nullopt);
    EXPECT_EQ(SystemConnectivity::fromBackend(R::Online, M::Unknown), std::nullopt);
    EXPECT_EQ(SystemConnectivity::fromBackend(R::Online, M::Bluetooth), std::nullopt);
}

TEST(SystemConnectivity, AnswersOnThisMachineAndPollsOnItsScheduler) {
    test::VirtualTime time;
    SystemConnectivity connectivity(&time, std::chrono::seconds(5));
    const ConnectivityResults now = connectivity.checkConnectivity();
    ASSERT_EQ(now.size(), 1);
    if (!connectivity.usesSystemBackend()) {
        EXPECT_EQ(now, SystemConnectivity::fromInterfaces(QNetworkInterface::allInterfaces()));
    }
    EXPECT_EQ(time.pendingCount(), 1);  // the poll
    time.advance(std::chrono::seconds(15));
    EXPECT_EQ(time.pendingCount(), 1);
}

TEST(ConnectivityNames, DescribeListsTheResults) {
    EXPECT_EQ(describe({ConnectivityResult::wifi, ConnectivityResult::mobile}),
              QStringLiteral("[ConnectivityResult.wifi, ConnectivityResult.mobile]"));
    EXPECT_EQ(describe({}), QStringLiteral("[]"));
}

}  // namespace
}  // namespace korvella::connectivity_test

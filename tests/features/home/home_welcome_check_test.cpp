// The home page's welcome check on virtual time: when it asks for the
// overlay, how user-service notifications collapse, and that a failing or
// running check never blocks the next one.

#include "core/completer.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "features/home/cubit/home_welcome_check.h"
#include "features/welcome/welcome_overlay_protocol.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace korvella::test {
namespace {

using namespace std::chrono_literals;

// Counts the checks that reached the overlay; each waits until told, or fails.
class FakeOverlay : public WelcomeOverlayProtocol {
public:
    QCoro::Task<bool> showIfNeededForCurrentUser() override {
        ++asked;
        if (failing) throw std::runtime_error("the overlay has no host");
        Completer<bool> done = pending;
        co_return co_await done.future();
    }
    void close() {
        Completer<bool> done = pending;
        pending = Completer<bool>();
        done.complete(true);
    }
    int asked = 0;
    bool failing = false;
    Completer<bool> pending;
};

class HomeWelcomeCheckTest : public ::testing::Test {
protected:
    void SetUp() override { users.loggedIn = true; }
    std::unique_ptr<HomeWelcomeCheck> make() {
        return std::make_unique<HomeWelcomeCheck>(HomeWelcomeCheck::Services{
            .users = users,
            .overlay = &overlay,
            .isOnScreen = [this] { return onScreen; },
            .frames = &frames,
            .scheduler = &time});
    }
    FakeUserService users;
    FakeOverlay overlay;
    ManualFrames frames;
    VirtualTime time;
    bool onScreen = true;
};

TEST_F(HomeWelcomeCheckTest, TheFirstFrameChecksOnceAndASecondCheckWaitsForTheFirst) {
    auto check = make();
    EXPECT_EQ(overlay.asked, 0);  // nothing before the first frame
    frames.drawFrame();
    EXPECT_EQ(overlay.asked, 1);
    EXPECT_TRUE(check->isCheckingDialogs());
    // A notification while the overlay shows starts no second check.
    users.announce();
    time.advance(300ms);
    EXPECT_EQ(overlay.asked, 1);
    overlay.close();
    EXPECT_FALSE(check->isCheckingDialogs());
    users.announce();
    time.advance(300ms);
    EXPECT_EQ(overlay.asked, 2);
}

TEST_F(HomeWelcomeCheckTest, NotificationsWithin300msGiveOneCheck) {
    auto check = make();
    users.announce();
    EXPECT_TRUE(check->userChangePending());
    time.advance(100ms);
    users.announceLocal();
    time.advance(150ms);
    users.announceServer();
    EXPECT_EQ(time.pendingCount(), 1);
    time.advance(49ms);
    EXPECT_EQ(overlay.asked, 0);
    time.advance(1ms);
    EXPECT_EQ(overlay.asked, 1);
    EXPECT_FALSE(check->userChangePending());
}

TEST_F(HomeWelcomeCheckTest, NoOverlayForASignedOutUserOrAPageOffScreen) {
    struct Case {
        const char *name;
        bool loggedIn;
        bool onScreen;
    };
    for (const Case &c : {Case{"signed out", false, true}, Case{"off screen", true, false}}) {
        SCOPED_TRACE(c.name);
        users.loggedIn = c.loggedIn;
        onScreen = c.onScreen;
        overlay.asked = 0;
        auto check = make();
        frames.drawFrame();
        users.announce();
        time.advance(300ms);
        EXPECT_EQ(overlay.asked, 0);
        EXPECT_FALSE(check->isCheckingDialogs());
    }
}

TEST_F(HomeWelcomeCheckTest, APageThatLeftTheScreenDuringTheDelayChecksNothing) {
    auto check = make();
    users.announce();
    time.advance(200ms);
    onScreen = false;
    time.advance(100ms);
    EXPECT_EQ(overlay.asked, 0);
    onScreen = true;
    users.announce();  // a new delay starts: the first one has ended
    time.advance(300ms);
    EXPECT_EQ(overlay.asked, 1);
}

TEST_F(HomeWelcomeCheckTest, AFailingCheckClearsItsFlag) {
    overlay.failing = true;
    auto check = make();
    frames.drawFrame();
    EXPECT_EQ(overlay.asked, 1);
    EXPECT_FALSE(check->isCheckingDialogs());
    overlay.failing = false;
    users.announce();
    time.advance(300ms);
    EXPECT_EQ(overlay.asked, 2);
    overlay.close();
}

TEST_F(HomeWelcomeCheckTest, AClosedOrGoneCheckNoLongerListens) {
    auto check = make();
    const int listeners = users.changeListeners();
    check->close();
    EXPECT_EQ(users.changeListeners(), listeners - 1);
    users.announce();
    time.advance(300ms);
    frames.drawFrame();
    EXPECT_EQ(overlay.asked, 0);

    // Destroyed with a delay running and a frame to come: neither fires.
    auto other = make();
    users.announce();
    other.reset();
    time.advance(300ms);
    frames.drawFrame();
    EXPECT_EQ(overlay.asked, 0);
}

}  // namespace
}  // namespace korvella::test

#include "services/share/share_helper.h"

#include "core/async.h"
#include "core/completer.h"
#include "core/korvella_logger.h"
#include "support/virtual_time.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace korvella::share_helper_test {
namespace {

using namespace std::chrono_literals;

// A share sheet whose answer the test scripts.
class ScriptedSheet : public ShareSheet {
public:
    enum class Mode { answer, fail, silent };
    QCoro::Task<ShareResult> share(ShareRequest request) override {
        requests.push_back(request);
        if (mode == Mode::fail) throw std::runtime_error("no share target");
        if (mode == Mode::silent) {
            Completer<ShareResult> never;
            co_return co_await never.future();
        }
        co_return answer;
    }
    Mode mode = Mode::answer;
    ShareResult answer{ShareResultStatus::success, QStringLiteral("com.example.target")};
    std::vector<ShareRequest> requests;
};

const QRectF kCentralFallback(195 - 117 / 2.0, 422 - 253.2 / 2.0, 117, 253.2);

void expectRect(const QRectF &actual, const QRectF &expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

class ShareHelperTest : public ::testing::Test {
protected:
    ShareHelperTest() {
        window.resize(390, 844);
        KorvellaLogger::setSink([this](const LogEntry &e) { logs.push_back(e); });
    }
    ~ShareHelperTest() override { KorvellaLogger::setSink(nullptr); }

    ShareHelper helper() {
        ShareHelper::Options options;
        options.frames = &frames;
        options.scheduler = &time;
        options.primaryViewSize = [] { return QSizeF(390, 844); };
        return ShareHelper(sheet, options);
    }

    QQuickItem *item(QRectF geometry, QQuickItem *parent = nullptr) {
        auto *i = new QQuickItem(parent ? parent : window.contentItem());
        i->setPosition(geometry.topLeft());
        i->setSize(geometry.size());
        return i;
    }

    // Runs shareFiles to its end: draws the frame it waits for, then moves
    // virtual time by `wait`.
    std::optional<ShareResult> share(ShareHelper &h, QPointer<QQuickItem> context,
                                     std::optional<QPointer<QQuickItem>> origin = std::nullopt,
                                     std::chrono::milliseconds wait = 0ms) {
        auto result = std::make_shared<std::optional<ShareResult>>();
        const QStringList files{QStringLiteral("/tmp/card.png")};
        runDetached([&h, context, origin, result, files]() -> QCoro::Task<void> {
            *result = co_await h.shareFiles(context, files, QStringLiteral("My workout"), origin,
                                            QStringLiteral("share/test"));
        });
        frames.drawFrame();
        if (wait > 0ms) time.advance(wait);
        return *result;
    }

    QQuickWindow window;
    test::VirtualTime time;
    test::ManualFrames frames;
    ScriptedSheet sheet;
    std::vector<LogEntry> logs;
};

struct OriginCase {
    const char *name;
    QRectF item;       // in the window's content item
    QRectF expected;
};
void PrintTo(const OriginCase &c, std::ostream *os) { *os << c.name; }

const OriginCase kOrigins[] = {
    {"Inside", {20, 700, 44, 44}, {20, 700, 44, 44}},
    {"PastTheRightEdge", {370, 800, 60, 60}, {370, 800, 20, 44}},
    {"AboveAndLeft", {-50, -30, 100, 100}, {0, 0, 50, 70}},
    {"WhollyBeyondTheCorner", {400, 900, 10, 10}, {390, 844, 1, 1}},
    {"NotLaidOut", {100, 100, 0, 0}, kCentralFallback},
};

class ShareOrigin : public ShareHelperTest, public ::testing::WithParamInterface<OriginCase> {};

TEST_P(ShareOrigin, IsTheItemClampedToTheWindowOrTheCentralFallback) {
    auto h = helper();
    expectRect(h.originFor(item(GetParam().item)), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, ShareOrigin, ::testing::ValuesIn(kOrigins),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShareHelperTest, NestedItemsAreMappedToTheScene) {
    auto h = helper();
    QQuickItem *card = item({10, 20, 200, 200});
    expectRect(h.originFor(item({5, 5, 50, 30}, card)), {15, 25, 50, 30});
}

TEST_F(ShareHelperTest, ItemsOutsideAWindowOrGoneUseTheViewsCentre) {
    auto h = helper();
    QQuickItem loose;
    loose.setSize({50, 50});
    expectRect(h.originFor(&loose), kCentralFallback);  // 117 x 253.2 centred at (195, 422)
    QPointer<QQuickItem> gone = item({10, 10, 40, 40});
    delete gone.data();
    expectRect(h.originFor(gone), kCentralFallback);
}

TEST_F(ShareHelperTest, WaitsForTheFrameThenAnchorsToTheOriginContext) {
    auto h = helper();
    QQuickItem *page = item({0, 0, 390, 844});
    QQuickItem *button = item({300, 40, 40, 40});
    auto result = std::make_shared<std::optional<ShareResult>>();
    const QStringList files{QStringLiteral("/tmp/a.png"), QStringLiteral("/tmp/b.png")};
    runDetached([&h, page, button, result, files]() -> QCoro::Task<void> {
        *result = co_await h.shareFiles(page, files, QStringLiteral("Progress"), QPointer<QQuickItem>(button));
    });
    EXPECT_TRUE(sheet.requests.empty());  // the frame in progress has not ended
    frames.drawFrame();
    ASSERT_EQ(sheet.requests.size(), 1u);
    expectRect(sheet.requests[0].origin, {300, 40, 40, 40});
    EXPECT_EQ(sheet.requests[0].files, (QStringList{QStringLiteral("/tmp/a.png"), QStringLiteral("/tmp/b.png")}));
    EXPECT_EQ(sheet.requests[0].subject, QStringLiteral("Progress"));
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ(**result, (ShareResult{ShareResultStatus::success, QStringLiteral("com.example.target")}));

    // An origin context that is gone takes the place of the context still.
    QPointer<QQuickItem> goneButton = item({10, 10, 40, 40});
    delete goneButton.data();
    share(h, page, goneButton);
    expectRect(sheet.requests.back().origin, kCentralFallback);
}

TEST_F(ShareHelperTest, ScriptedAnswersPassThroughAndFailuresBecomeUnavailable) {
    auto h = helper();
    QQuickItem *page = item({0, 0, 390, 844});
    sheet.answer = {ShareResultStatus::dismissed, QString()};
    EXPECT_EQ(share(h, page), (ShareResult{ShareResultStatus::dismissed, QString()}));
    EXPECT_TRUE(logs.empty());

    sheet.mode = ScriptedSheet::Mode::fail;
    EXPECT_EQ(share(h, page), (ShareResult{ShareResultStatus::unavailable, QStringLiteral("share_failed")}));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].message, QStringLiteral("share/test: share failed"));
    EXPECT_EQ(logs[0].exception, QStringLiteral("no share target"));
}

TEST_F(ShareHelperTest, NoAnswerInTenSecondsIsUnavailable) {
    auto h = helper();
    sheet.mode = ScriptedSheet::Mode::silent;
    QQuickItem *page = item({0, 0, 390, 844});
    EXPECT_EQ(share(h, page, std::nullopt, 9999ms), std::nullopt);
    time.advance(10s);  // that share gives up now; this one waits its own 10 s
    EXPECT_EQ(share(h, page, std::nullopt, 10s),
              (ShareResult{ShareResultStatus::unavailable, QStringLiteral("share_failed")}));
    EXPECT_EQ(logs.size(), 2u);
}

}  // namespace
}  // namespace korvella::share_helper_test

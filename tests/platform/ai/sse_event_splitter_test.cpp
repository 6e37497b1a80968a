#include "platform/ai/model_errors.h"
#include "platform/ai/sse_event_splitter.h"

#include <gtest/gtest.h>

namespace sse_event_splitter_test {

using korvella::ModelResponseTooLargeError;
using korvella::SseEvent;
using korvella::SseEventSplitter;

std::vector<SseEvent> splitWhole(std::string_view stream) {
    SseEventSplitter splitter;
    std::vector<SseEvent> events;
    splitter.feed(stream, events);
    splitter.finish(events);
    return events;
}

// The events of `stream` fed in two reads cut at `cut`, and in three reads
// cut at `cut` and `cut2`.
std::vector<SseEvent> splitAt(std::string_view stream, std::size_t cut, std::size_t cut2) {
    SseEventSplitter splitter;
    std::vector<SseEvent> events;
    splitter.feed(stream.substr(0, cut), events);
    splitter.feed(stream.substr(cut, cut2 - cut), events);
    splitter.feed(stream.substr(cut2), events);
    splitter.finish(events);
    return events;
}

struct StreamCase {
    const char *name;
    std::string stream;
    std::vector<SseEvent> events;
};
void PrintTo(const StreamCase &c, std::ostream *os) { *os << c.name; }

const StreamCase kStreams[] = {
    {"LineFeeds", "data: {\"a\":1}\n\ndata: {\"b\":2}\n\n", {{"{\"a\":1}", true}, {"{\"b\":2}", true}}},
    {"CarriageReturnLineFeeds", "data: {\"a\":1}\r\n\r\ndata: {\"b\":2}\r\n\r\n",
     {{"{\"a\":1}", true}, {"{\"b\":2}", true}}},
    {"BareCarriageReturns", "data: x\r\rdata: y\r\r", {{"x", true}, {"y", true}}},
    {"MultiByteText", "data: {\"t\":\"h\xc3\xa9 \xf0\x9f\x92\xaa\"}\n\n", {{"{\"t\":\"h\xc3\xa9 \xf0\x9f\x92\xaa\"}", true}}},
    {"CommentsAndOtherFieldsIgnored", ": keep-alive\n\nevent: message\nid: 7\ndata: z\n\n", {{"z", true}}},
    {"DataLinesJoined", "data: one\ndata:two\n\n", {{"one\ntwo", true}}},
    {"EventWithoutData", "event: ping\n\ndata: after\n\n", {{"", false}, {"after", true}}},
    {"UnterminatedLastEventDelivered", "data: tail", {{"tail", true}}},
    {"BlankLinesAlone", "\n\n\r\n", {}},
};

class SseStreams : public ::testing::TestWithParam<StreamCase> {};

TEST_P(SseStreams, EveryReadBoundaryGivesTheSameEvents) {
    const StreamCase &c = GetParam();
    EXPECT_EQ(splitWhole(c.stream), c.events);
    // Every pair of cut points: inside "data:", inside a character, between
    // CR and LF, several events per read.
    for (std::size_t cut = 0; cut <= c.stream.size(); ++cut)
        for (std::size_t cut2 = cut; cut2 <= c.stream.size(); ++cut2)
            ASSERT_EQ(splitAt(c.stream, cut, cut2), c.events) << "cut at " << cut << " and " << cut2;
}

INSTANTIATE_TEST_SUITE_P(Table, SseStreams, ::testing::ValuesIn(kStreams),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SseEventSplitter, ByteByByteFeedCopiesEachByteAboutOnce) {
    const std::string event = "data: " + std::string(4000, 'x') + "\n\n";
    SseEventSplitter splitter;
    std::vector<SseEvent> events;
    for (char ch : event) splitter.feed(std::string_view(&ch, 1), events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data.size(), 4000u);
    // The pending line once, then its value once.
    EXPECT_LE(splitter.bytesCopied(), qint64(2 * event.size()));
}

TEST(SseEventSplitter, AnEventOverItsCapIsRefusedWhereverItIsCut) {
    const std::string big = "data: " + std::string(200, 'x') + "\n\n";
    for (std::size_t cut : {std::size_t(0), std::size_t(3), std::size_t(100), big.size() - 1}) {
        SseEventSplitter splitter(100);
        std::vector<SseEvent> events;
        EXPECT_THROW(
            {
                splitter.feed(std::string_view(big).substr(0, cut), events);
                splitter.feed(std::string_view(big).substr(cut), events);
            },
            ModelResponseTooLargeError)
            << "cut at " << cut;
        EXPECT_TRUE(events.empty());
    }
    // A line over the cap is refused whether it comes in one read or in
    // several, also a line that holds no data (it is held in full until its
    // end).
    const std::string longField = "data: 12345\n" + std::string(200, 'x') + "\n\ndata: {}\n\n";
    for (std::size_t cut : {longField.size(), std::size_t(20), std::size_t(100)}) {
        SseEventSplitter splitter(100);
        std::vector<SseEvent> events;
        EXPECT_THROW(
            {
                splitter.feed(std::string_view(longField).substr(0, cut), events);
                splitter.feed(std::string_view(longField).substr(cut), events);
            },
            ModelResponseTooLargeError)
            << "cut at " << cut;
    }
    // Many small data lines add up to the same event.
    std::string lines;
    for (int i = 0; i < 30; ++i) lines += "data: 0123456789\n";
    SseEventSplitter splitter(100);
    std::vector<SseEvent> events;
    EXPECT_THROW(splitter.feed(lines, events), ModelResponseTooLargeError);
}

}  // namespace sse_event_splitter_test

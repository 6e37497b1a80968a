// The safe Markdown renderer: what hostile and ordinary coach text turns into
// (read back through Qt's own rich-text reader, as the view reads it), the
// links it keeps, the escaping of user-typed text, very large and deep
// inputs, and the view: nothing reaches the network, only a kept web link
// reaches the launcher.

#include "ui/safe_markdown.h"
#include "ui/safe_markdown_document.h"
#include "services/notifications/url_launcher.h"

#include "support/view_harness.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace safe_markdown_test {

using korvella::escapeMarkdown;
using korvella::kMaxMarkdownNesting;
using korvella::renderSafeMarkdown;
using korvella::SafeMarkdownStyle;

// The rendered text as a rich-text view reads it.
struct Read {
    QString plain;
    std::vector<QTextCharFormat> formats;  // one per fragment, in order
    QStringList fragments;
};

Read readBack(const QString &html) {
    QTextDocument doc;
    doc.setHtml(html);
    Read r;
    r.plain = doc.toPlainText();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            r.formats.push_back(it.fragment().charFormat());
            r.fragments.push_back(it.fragment().text());
        }
    }
    return r;
}

QTextCharFormat formatOf(const Read &r, const QString &fragment) {
    const qsizetype i = r.fragments.indexOf(fragment);
    return i < 0 ? QTextCharFormat() : r.formats[std::size_t(i)];
}

// A loopback port that counts every connection made to it: an image or page
// fetched from the rendered text would show here.
class CountingServer {
public:
    CountingServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *s = server_.nextPendingConnection()) {
                ++connections;
                s->deleteLater();
            }
        });
    }
    QString url(const char *path) const {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(server_.serverPort()).arg(QLatin1String(path));
    }
    int connections = 0;

private:
    QTcpServer server_;
};

class RecordingLauncher : public korvella::UrlLauncherProtocol {
public:
    bool canLaunchUrl(const QUrl &) override { return true; }
    QCoro::Task<bool> launchUrl(QUrl url) override {
        launched.push_back(url);
        co_return true;
    }
    std::vector<QUrl> launched;
};

struct Case {
    const char *name;
    const char *markdown;
    const char *plain;  // the text shown
    QStringList links;  // the targets kept
};
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

const Case kCases[] = {
    {"Heading", "# Plan\nready", "Plan\nready", {}},
    {"SoftBreakIsASpace", "one\ntwo", "one two", {}},
    {"HardBreakStays", "one  \ntwo", "one\ntwo", {}},
    {"RawHtmlIsText", "<b>x</b> <script>alert(1)</script>", "<b>x</b> <script>alert(1)</script>", {}},
    {"RawImageTagIsText", "<img src=\"x.png\">", "<img src=\"x.png\">", {}},
    {"ImageShowsItsAlt", "![a squat](http://127.0.0.1:9/x.png)", "a squat", {}},
    {"LocalImageShowsItsAlt", "![pic](file:///etc/hosts)", "pic", {}},
    {"JavascriptLinkIsText", "[a](javascript:alert(1))", "a", {}},
    {"FileLinkIsText", "[a](file:///etc/passwd)", "a", {}},
    {"QrcLinkIsText", "[a](qrc:/qt/qml/Korvella/x.qml)", "a", {}},
    {"MailLinkIsText", "[a](mailto:x@example.com)", "a", {}},
    {"HttpsLinkKept", "[a](https://example.com/p?q=1)", "a", {QStringLiteral("https://example.com/p?q=1")}},
    {"EntityInLinkIsDecoded", "[a](https://example.com/?a=1&amp;b=2)", "a",
     {QStringLiteral("https://example.com/?a=1&b=2")}},
    {"UnclosedMarkupIsText", "**bold [link](https://e.com `x", "**bold [link](https://e.com `x", {QStringLiteral("https://e.com")}},
    {"EntitiesAreText", "&lt;b&gt; &#60;i&#62; &#0; &bogus;", "<b> <i> \uFFFD &bogus;", {}},
    {"ListItems", "- one\n- two", "one\ntwo", {}},
    {"TaskItems", "- [x] done\n- [ ] open", "\u2611 done\n\u2610 open", {}},
};

class SafeMarkdownCases : public ::testing::TestWithParam<Case> {};

TEST_P(SafeMarkdownCases, ShowsTextAndKeepsOnlyWebLinks) {
    const Case &c = GetParam();
    const auto rendered = renderSafeMarkdown(QString::fromUtf8(c.markdown));
    EXPECT_EQ(readBack(rendered.html).plain, QString::fromUtf8(c.plain)) << rendered.html.toStdString();
    EXPECT_EQ(rendered.links, c.links);
    EXPECT_FALSE(rendered.html.contains(QStringLiteral("<img"), Qt::CaseInsensitive));
    EXPECT_EQ(rendered.html.count(QStringLiteral("href=")), rendered.links.size());
}
INSTANTIATE_TEST_SUITE_P(Table, SafeMarkdownCases, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SafeMarkdown, StylesFollowTheMarkup) {
    const SafeMarkdownStyle style = SafeMarkdownStyle::scaled(2.0);
    const Read r = readBack(renderSafeMarkdown(QStringLiteral("# Big\n\n## Mid\n\n### Small\n\n"
                                                              "plain **bold** *soft* `code` [go](https://e.com)"),
                                               style)
                                .html);
    EXPECT_EQ(formatOf(r, QStringLiteral("Big")).font().pixelSize(), 44);
    EXPECT_EQ(formatOf(r, QStringLiteral("Mid")).font().pixelSize(), 32);
    EXPECT_EQ(formatOf(r, QStringLiteral("Small")).font().pixelSize(), 28);
    EXPECT_EQ(formatOf(r, QStringLiteral("plain ")).font().pixelSize(), 28);
    EXPECT_EQ(formatOf(r, QStringLiteral("bold")).fontWeight(), 700);
    EXPECT_EQ(formatOf(r, QStringLiteral("plain ")).fontWeight(), 400);
    const QTextCharFormat soft = formatOf(r, QStringLiteral("soft"));
    EXPECT_TRUE(soft.fontItalic());
    EXPECT_EQ(soft.foreground().color(), QColor(255, 255, 255, 178));
    const QTextCharFormat code = formatOf(r, QStringLiteral("code"));
    EXPECT_EQ(code.font().pixelSize(), 24);
    EXPECT_EQ(code.background().color(), QColor(0x1E, 0x21, 0x3E, 128));
    const QTextCharFormat link = formatOf(r, QStringLiteral("go"));
    EXPECT_TRUE(link.isAnchor());
    EXPECT_EQ(link.anchorHref(), QStringLiteral("https://e.com"));
}

TEST(SafeMarkdown, EscapedUserTextReadsAsItself) {
    const QString all = QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
    for (const QString &typed : {QStringLiteral("**[x](http://e)**"), all, QStringLiteral("# Ada_Lovelace <3"),
                                 QStringLiteral("www.example.com"), QStringLiteral("1. Zoë")}) {
        const auto rendered = renderSafeMarkdown(escapeMarkdown(typed));
        EXPECT_EQ(readBack(rendered.html).plain, typed);
        EXPECT_TRUE(rendered.links.isEmpty()) << typed.toStdString();
    }
    EXPECT_EQ(escapeMarkdown(QStringLiteral("a\nb\r\nc\rd")), QStringLiteral("a b c d"));
    EXPECT_EQ(escapeMarkdown(QStringLiteral("Zoë")), QStringLiteral("Zoë"));
}

TEST(SafeMarkdown, HugeAndDeepInputsRender) {
    // 10,000 nested quotes and lists: the text is kept, the nesting drawn stops at the cap.
    const QString quotes = QStringLiteral("> ").repeated(10000) + QStringLiteral("deep");
    const QString lists = QStringLiteral("- ").repeated(10000) + QStringLiteral("deeper");
    for (const QString &input : {quotes, lists}) {
        const auto rendered = renderSafeMarkdown(input);
        EXPECT_TRUE(readBack(rendered.html).plain.contains(input.endsWith(u'r') ? QStringLiteral("deeper")
                                                                                : QStringLiteral("deep")));
        EXPECT_LE(rendered.html.count(QStringLiteral("<blockquote")) + rendered.html.count(QStringLiteral("<ul")),
                  kMaxMarkdownNesting);
    }
    // Deep emphasis keeps its text.
    const QString stars = QStringLiteral("*a ").repeated(5000) + QStringLiteral("z") + QStringLiteral(" b*").repeated(5000);
    EXPECT_TRUE(readBack(renderSafeMarkdown(stars).html).plain.contains(u'z'));
    // A 100,000-character line and a 1 MB answer.
    const QString line(100000, u'w');
    EXPECT_EQ(readBack(renderSafeMarkdown(line).html).plain, line);
    const QString big = QStringLiteral("Some **bold** text and a [link](https://e.com).\n\n").repeated(21000);
    ASSERT_GT(big.size(), 1000000);
    const auto rendered = renderSafeMarkdown(big);
    EXPECT_EQ(rendered.links.size(), 21000);
}

TEST(SafeMarkdownView, LoadsNothingAndOpensOnlyKeptLinks) {
    CountingServer server;
    RecordingLauncher launcher;
    korvella::MarkdownLinkOpener opener(launcher);
    const QString markdown = QStringLiteral("# Hi\n\n<img src=\"%1\"> ![x](%2) <iframe src=\"%3\"></iframe>\n\n"
                                            "[bad](javascript:alert(1)) [local](file:///etc/passwd) [ok](https://e.com/a)")
                                 .arg(server.url("raw.png"), server.url("md.png"), server.url("frame"));
    korvella::test::ViewHarness harness;
    ASSERT_TRUE(harness.loadSource(QByteArrayLiteral("import QtQuick\nimport Korvella\n"
                                                     "Rectangle { width: 360; height: 400; color: \"#1E213E\"\n"
                                                     "  property alias markdown: text.markdown\n"
                                                     "  property alias linkOpener: text.linkOpener\n"
                                                     "  SafeMarkdownText { id: text; objectName: \"text\"; x: 12; y: 12;"
                                                     " maxWidth: 336 } }"),
                                   {{QStringLiteral("markdown"), markdown},
                                    {QStringLiteral("linkOpener"), QVariant::fromValue(&opener)}}));
    QQuickItem *text = harness.item(QStringLiteral("text"));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(harness.waitUntil([&] { return text->height() > 0; }));
    QTest::qWait(300);  // room for a fetch to reach the port, were one started
    EXPECT_EQ(server.connections, 0);
    EXPECT_TRUE(text->property("selectByMouse").toBool());
    EXPECT_TRUE(text->property("readOnly").toBool());
    harness.screenshot(QStringLiteral("markdown_hostile"));

    // Taps on links: the launcher sees only the kept https one.
    for (const char *link : {"javascript:alert(1)", "file:///etc/passwd", "https://e.com/a", "https://other.com"}) {
        QMetaObject::invokeMethod(text, "linkActivated", Q_ARG(QString, QString::fromLatin1(link)));
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(launcher.launched.size(), 1u);
    EXPECT_EQ(launcher.launched[0], QUrl(QStringLiteral("https://e.com/a")));
}

// Pieces of a text that render alone as they read together.
struct PieceCase {
    const char *name;
    QString markdown;
    QStringList pieces;
};

TEST(SafeMarkdownPieces, SplitAtBlocksOfTheirOwn) {
    // Blocks long enough to stand alone as pieces.
    const QString a = QStringLiteral("a").repeated(int(korvella::kMarkdownPieceTarget));
    const QString b = QStringLiteral("b").repeated(int(korvella::kMarkdownPieceTarget));
    const QString fence = QStringLiteral("```\n") + a + QStringLiteral("\n\nstill code\n```");
    const std::vector<PieceCase> cases = {
        {"paragraphs", a + QStringLiteral("\n\n\n") + b + QStringLiteral("\r\n\r\nthree"), {a, b, QStringLiteral("three")}},
        {"short blocks share a piece", QStringLiteral("one\n\ntwo\n\n- three"), {QStringLiteral("one\n\ntwo\n\n- three")}},
        {"an indented continuation stays", QStringLiteral("- ") + a + QStringLiteral("\n\n  more of a\n\n- b"),
         {QStringLiteral("- ") + a + QStringLiteral("\n\n  more of a"), QStringLiteral("- b")}},
        {"a fence keeps its blank lines", fence + QStringLiteral("\n\nafter"), {fence, QStringLiteral("after")}},
        {"nothing", QString(), {}},
    };
    for (const PieceCase &c : cases) {
        EXPECT_EQ(korvella::splitMarkdownPieces(c.markdown), c.pieces) << c.name;
    }
}

TEST(SafeMarkdownPieces, LongTextIsCutIntoBoundedPieces) {
    using korvella::kMaxMarkdownPieceLength;
    // A 12,000-character paragraph of words: cut after spaces, nothing lost.
    const QString words = QStringLiteral("strong ").repeated(1700) + QStringLiteral("end");
    QStringList pieces = korvella::splitMarkdownPieces(words);
    ASSERT_GT(pieces.size(), 5);
    for (const QString &piece : pieces) EXPECT_LE(piece.size(), kMaxMarkdownPieceLength);
    EXPECT_EQ(pieces.join(QString()), words);
    // Emoji without a space: never cut between a surrogate pair's halves.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x92\xAA").repeated(3000);
    pieces = korvella::splitMarkdownPieces(emoji);
    for (const QString &piece : pieces) {
        EXPECT_LE(piece.size(), kMaxMarkdownPieceLength);
        EXPECT_FALSE(piece.back().isHighSurrogate());
    }
    EXPECT_EQ(pieces.join(QString()), emoji);
    // A long code block: every piece is a closed code block of its own.
    const QString code = QStringLiteral("~~~\n") + QStringLiteral("let x = 1;\n").repeated(800) + QStringLiteral("~~~");
    pieces = korvella::splitMarkdownPieces(code);
    ASSERT_GT(pieces.size(), 3);
    for (const QString &piece : pieces) {
        EXPECT_LE(piece.size(), kMaxMarkdownPieceLength);
        EXPECT_TRUE(piece.startsWith(QStringLiteral("~~~\n")) && piece.endsWith(QStringLiteral("\n~~~"))) << piece.left(40).toStdString();
        EXPECT_TRUE(renderSafeMarkdown(piece).html.contains(QStringLiteral("let x = 1;")));
        EXPECT_FALSE(renderSafeMarkdown(piece).html.contains(QStringLiteral("~~~")));
    }
}

// Runs the event loop until the document has rendered all it shows.
void settle(korvella::SafeMarkdownDocument &document) {
    QDeadlineTimer deadline(10000);
    while (!document.settled() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(SafeMarkdownDocument, AStreamedAnswerRendersOnlyItsNewestPieceAgain) {
    korvella::SafeMarkdownDocument document;
    korvella::SafeMarkdownPieces *pieces = document.pieces();
    int earlierRowsChanged = 0;
    QObject::connect(pieces, &QAbstractItemModel::dataChanged, [&](const QModelIndex &from, const QModelIndex &) {
        if (from.row() < pieces->rowCount() - 1) ++earlierRowsChanged;
    });
    QString answer;
    for (int event = 0; event < 300; ++event) {
        answer += event % 5 == 4 ? QStringLiteral("the end of **this** one.\n\n") : QStringLiteral("Some words of it, ");
        document.setMarkdown(answer);
        QCoreApplication::processEvents();
    }
    settle(document);
    EXPECT_EQ(earlierRowsChanged, 0) << "a settled piece was rendered again";
    ASSERT_EQ(pieces->rowCount(), korvella::splitMarkdownPieces(answer).size());
    ASSERT_GT(pieces->rowCount(), 5);
    EXPECT_TRUE(pieces->html(pieces->rowCount() - 1).contains(QStringLiteral("font-weight:700")));
    EXPECT_FALSE(document.cut());
    // The whole text's rich text is still there for a reader of it.
    EXPECT_EQ(document.html(), renderSafeMarkdown(answer, SafeMarkdownStyle::scaled(1.0)).html);

    // A shorter text (a new answer in the same view) drops the rows past it.
    document.setMarkdown(QStringLiteral("short"));
    settle(document);
    EXPECT_EQ(pieces->rowCount(), 1);
}

TEST(SafeMarkdownDocument, ATextTooLongToShowIsCutAndSaysSo) {
    korvella::SafeMarkdownDocument document;
    const QString paragraph = QStringLiteral("A paragraph of a very long answer with a [link](https://e.com/%1).\n\n");
    QString huge;
    for (int i = 0; huge.size() < 3 * korvella::kMaxShownMarkdownLength; ++i) huge += paragraph.arg(i);
    document.setMarkdown(huge);
    // It arrives over several frames, a bounded amount each.
    const qsizetype all = korvella::splitMarkdownPieces(huge.left(korvella::kMaxShownMarkdownLength)).size();
    EXPECT_LE(document.pieces()->rowCount(), korvella::SafeMarkdownDocument::kPieceBudget / korvella::kMarkdownPieceTarget + 1);
    EXPECT_LT(document.pieces()->rowCount(), all);
    EXPECT_FALSE(document.cut());
    settle(document);
    ASSERT_TRUE(document.settled());
    EXPECT_TRUE(document.cut());
    qsizetype shown = 0;
    for (const QString &piece : korvella::splitMarkdownPieces(huge.left(korvella::kMaxShownMarkdownLength))) shown += piece.size();
    EXPECT_GT(shown, korvella::kMaxShownMarkdownLength * 9 / 10);
    EXPECT_TRUE(document.links().contains(QStringLiteral("https://e.com/0")));
    EXPECT_FALSE(document.links().contains(QStringLiteral("https://e.com/%1").arg(huge.count(u'\n') / 2 - 1)))
        << "a link past the cut is not offered";
    document.setMarkdown(QStringLiteral("short again"));
    settle(document);
    EXPECT_FALSE(document.cut());
}

TEST(SafeMarkdownView, PiecesStackInOrderAndACutTextSaysSo) {
    QString huge;
    for (int i = 0; huge.size() < korvella::kMaxShownMarkdownLength + 5000; ++i)
        huge += QStringLiteral("Paragraph %1 of a long answer, with **bold** words and more words after them.\n\n").arg(i);
    korvella::test::ViewHarness harness;
    ASSERT_TRUE(harness.loadSource(QByteArrayLiteral("import QtQuick\nimport Korvella\n"
                                                     "Rectangle { width: 360; height: 800; color: \"#1E213E\"\n"
                                                     "  property alias markdown: text.markdown\n"
                                                     "  SafeMarkdownText { id: text; objectName: \"text\"; x: 12; y: 12;"
                                                     " maxWidth: 336 } }"),
                                   {{QStringLiteral("markdown"), huge}}));
    QQuickItem *text = harness.item(QStringLiteral("text"));
    ASSERT_NE(text, nullptr);
    auto *document = text->property("document").value<korvella::SafeMarkdownDocument *>();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(harness.waitUntil([&] { return document->settled() && document->cut(); }));
    QQuickItem *cutLine = harness.item(QStringLiteral("markdownCutLine"));
    ASSERT_NE(cutLine, nullptr);
    ASSERT_TRUE(harness.waitUntil([&] { return cutLine->isVisible() && cutLine->height() > 0 && cutLine->y() > 0; }));
    // The pieces' views one under the other, none over the next, the cut
    // line last; each as wide as it needs and no wider than allowed. The
    // column places what came last on a later polish: wait for it.
    struct Layout {
        int views = 0;
        int overlaps = 0;
        int tooWide = 0;
        double bottom = -1;
    };
    const auto layout = [&] {
        Layout l;
        for (QQuickItem *child : text->childItems()) {
            if (!child->isVisible() || child->height() <= 0) continue;
            if (child->y() < l.bottom) ++l.overlaps;
            if (child->width() > 336) ++l.tooWide;
            l.bottom = child->y() + child->height();
            ++l.views;
        }
        return l;
    };
    harness.waitUntil([&] {
        const Layout l = layout();
        return l.overlaps == 0 && l.views == document->pieces()->rowCount() + 1 &&
               cutLine->y() + cutLine->height() == l.bottom;
    });
    const Layout placed = layout();
    EXPECT_EQ(placed.overlaps, 0);
    EXPECT_EQ(placed.tooWide, 0);
    EXPECT_EQ(placed.views, document->pieces()->rowCount() + 1);
    EXPECT_EQ(cutLine->y() + cutLine->height(), placed.bottom);
    QString plain;
    ASSERT_TRUE(QMetaObject::invokeMethod(text, "plainText", Q_RETURN_ARG(QString, plain)));
    EXPECT_TRUE(plain.startsWith(QStringLiteral("Paragraph 0 of a long answer, with bold words")));
    EXPECT_FALSE(plain.contains(QStringLiteral("**")));
    harness.screenshot(QStringLiteral("markdown_pieces_top"));
}

}  // namespace safe_markdown_test

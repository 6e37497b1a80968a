#include "ui/safe_markdown.h"

#include "ui/theme/app_theme.h"

#include <md4c.h>

#include <QtCore/QHash>

#include <vector>

namespace korvella {

namespace {

// Inline spans nested deeper than this keep their text but add no markup.
constexpr int kMaxSpanNesting = 32;

QString css(const QColor &c) {
    // Qt's rich text reads the alpha of rgba() as 0..255.
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// Qt's rich text reads whole pixels only.
QString px(double size) { return QString::number(qRound(size)) + QStringLiteral("px"); }

QString decodeEntity(const QString &entity) {
    static const QHash<QString, QString> kNamed = {
        {QStringLiteral("&amp;"), QStringLiteral("&")},      {QStringLiteral("&lt;"), QStringLiteral("<")},
        {QStringLiteral("&gt;"), QStringLiteral(">")},       {QStringLiteral("&quot;"), QStringLiteral("\"")},
        {QStringLiteral("&apos;"), QStringLiteral("'")},     {QStringLiteral("&nbsp;"), QString(QChar(0x00A0))},
        {QStringLiteral("&copy;"), QString(QChar(0x00A9))},  {QStringLiteral("&reg;"), QString(QChar(0x00AE))},
        {QStringLiteral("&trade;"), QString(QChar(0x2122))}, {QStringLiteral("&hellip;"), QString(QChar(0x2026))},
        {QStringLiteral("&mdash;"), QString(QChar(0x2014))}, {QStringLiteral("&ndash;"), QString(QChar(0x2013))},
        {QStringLiteral("&lsquo;"), QString(QChar(0x2018))}, {QStringLiteral("&rsquo;"), QString(QChar(0x2019))},
        {QStringLiteral("&ldquo;"), QString(QChar(0x201C))}, {QStringLiteral("&rdquo;"), QString(QChar(0x201D))},
        {QStringLiteral("&bull;"), QString(QChar(0x2022))},  {QStringLiteral("&middot;"), QString(QChar(0x00B7))},
        {QStringLiteral("&deg;"), QString(QChar(0x00B0))},   {QStringLiteral("&times;"), QString(QChar(0x00D7))},
        {QStringLiteral("&divide;"), QString(QChar(0x00F7))}, {QStringLiteral("&euro;"), QString(QChar(0x20AC))},
    };
    if (entity.startsWith(QStringLiteral("&#"))) {
        bool ok = false;
        const bool hex = entity.size() > 2 && (entity[2] == u'x' || entity[2] == u'X');
        const QString digits = entity.mid(hex ? 3 : 2, entity.size() - (hex ? 4 : 3));
        const uint code = digits.toUInt(&ok, hex ? 16 : 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return QString(QChar(0xFFFD));
        }
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    return kNamed.value(entity, entity);
}

// Reads an attribute (a link target) with its entities decoded.
QString attributeText(const MD_ATTRIBUTE &attr) {
    QString out;
    if (attr.text == nullptr || attr.substr_offsets == nullptr) {
        return out;
    }
    for (int i = 0; attr.substr_offsets[i] < attr.size; ++i) {
        const MD_OFFSET begin = attr.substr_offsets[i];
        const MD_OFFSET end = attr.substr_offsets[i + 1];
        const QString piece = QString::fromUtf8(attr.text + begin, qsizetype(end - begin));
        switch (attr.substr_types[i]) {
        case MD_TEXT_ENTITY:
            out += decodeEntity(piece);
            break;
        case MD_TEXT_NULLCHAR:
            out += QChar(0xFFFD);
            break;
        default:
            out += piece;
        }
    }
    return out;
}

class Renderer {
public:
    explicit Renderer(const SafeMarkdownStyle &style) : style_(style) {}

    static int enterBlock(MD_BLOCKTYPE type, void *detail, void *self) {
        static_cast<Renderer *>(self)->enter(type, detail);
        return 0;
    }
    static int leaveBlock(MD_BLOCKTYPE type, void *detail, void *self) {
        static_cast<Renderer *>(self)->leave(type, detail);
        return 0;
    }
    static int enterSpan(MD_SPANTYPE type, void *detail, void *self) {
        static_cast<Renderer *>(self)->enterSpanOf(type, detail);
        return 0;
    }
    static int leaveSpan(MD_SPANTYPE type, void *detail, void *self) {
        static_cast<Renderer *>(self)->leaveSpanOf(type);
        return 0;
    }
    static int text(MD_TEXTTYPE type, const MD_CHAR *text, MD_SIZE size, void *self) {
        static_cast<Renderer *>(self)->textOf(type, QString::fromUtf8(text, qsizetype(size)));
        return 0;
    }

    RenderedMarkdown result() { return {std::move(out_), std::move(links_)}; }

private:
    QString blockMargins() {
        const QString top = first_ ? QStringLiteral("0px") : px(style_.body * 0.5);
        first_ = false;
        return QStringLiteral("margin-top:%1;margin-bottom:0px;").arg(top);
    }

    QString paragraphStyle(double size, int weight) {
        return QStringLiteral(" style=\"%1font-size:%2;font-weight:%3\"").arg(blockMargins(), px(size)).arg(weight);
    }

    void enter(MD_BLOCKTYPE type, void *detail) {
        switch (type) {
        case MD_BLOCK_DOC:
            break;
        case MD_BLOCK_QUOTE:
        case MD_BLOCK_UL:
        case MD_BLOCK_OL: {
            const bool drawn = ++nesting_ <= kMaxMarkdownNesting;
            containers_.push_back(drawn);
            if (!drawn) {
                break;
            }
            if (type == MD_BLOCK_QUOTE) {
                out_ += QStringLiteral("<blockquote style=\"%1\">").arg(blockMargins());
            } else if (type == MD_BLOCK_UL) {
                out_ += QStringLiteral("<ul style=\"%1font-size:%2\">").arg(blockMargins(), px(style_.body));
            } else {
                const auto *ol = static_cast<MD_BLOCK_OL_DETAIL *>(detail);
                out_ += QStringLiteral("<ol start=\"%1\" style=\"%2font-size:%3\">")
                            .arg(ol->start)
                            .arg(blockMargins(), px(style_.body));
            }
            break;
        }
        case MD_BLOCK_LI: {
            const auto *li = static_cast<MD_BLOCK_LI_DETAIL *>(detail);
            const bool drawn = containers_.empty() || containers_.back();
            items_.push_back(drawn);
            out_ += drawn ? QStringLiteral("<li style=\"font-size:%1\">").arg(px(style_.body))
                          : QStringLiteral("<p%1>").arg(paragraphStyle(style_.body, 400));
            if (li->is_task) {
                out_ += li->task_mark == ' ' ? QStringLiteral("\u2610 ") : QStringLiteral("\u2611 ");
            }
            break;
        }
        case MD_BLOCK_HR:
            out_ += QStringLiteral("<hr/>");
            first_ = false;
            break;
        case MD_BLOCK_H: {
            const unsigned level = static_cast<MD_BLOCK_H_DETAIL *>(detail)->level;
            const double size = level <= 1 ? style_.titleLarge : level == 2 ? style_.titleMedium : style_.titleSmall;
            out_ += QStringLiteral("<p%1>").arg(paragraphStyle(size, level <= 1 ? 400 : 500));
            break;
        }
        case MD_BLOCK_CODE:
            inCodeBlock_ = true;
            out_ += QStringLiteral("<pre style=\"%1font-size:%2;background-color:%3\">")
                        .arg(blockMargins(), px(style_.code), css(style_.codeBackground));
            break;
        case MD_BLOCK_HTML:  // never with raw HTML off; drawn as text if it ever came
        case MD_BLOCK_P:
            out_ += QStringLiteral("<p%1>").arg(paragraphStyle(style_.body, 400));
            break;
        case MD_BLOCK_TABLE:
            out_ += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"4\" border=\"1\" style=\"%1\">")
                        .arg(blockMargins());
            break;
        case MD_BLOCK_THEAD:
        case MD_BLOCK_TBODY:
            break;
        case MD_BLOCK_TR:
            out_ += QStringLiteral("<tr>");
            break;
        case MD_BLOCK_TH:
            out_ += QStringLiteral("<td style=\"font-size:%1;font-weight:700\">").arg(px(style_.body));
            break;
        case MD_BLOCK_TD:
            out_ += QStringLiteral("<td style=\"font-size:%1\">").arg(px(style_.body));
            break;
        }
    }

    void leave(MD_BLOCKTYPE type, void *) {
        switch (type) {
        case MD_BLOCK_QUOTE:
        case MD_BLOCK_UL:
        case MD_BLOCK_OL: {
            const bool drawn = !containers_.empty() && containers_.back();
            if (!containers_.empty()) {
                containers_.pop_back();
            }
            --nesting_;
            if (drawn) {
                out_ += type == MD_BLOCK_QUOTE ? QStringLiteral("</blockquote>")
                        : type == MD_BLOCK_UL  ? QStringLiteral("</ul>")
                                               : QStringLiteral("</ol>");
            }
            break;
        }
        case MD_BLOCK_LI: {
            const bool drawn = items_.empty() || items_.back();
            if (!items_.empty()) {
                items_.pop_back();
            }
            out_ += drawn ? QStringLiteral("</li>") : QStringLiteral("</p>");
            break;
        }
        case MD_BLOCK_H:
        case MD_BLOCK_HTML:
        case MD_BLOCK_P:
            out_ += QStringLiteral("</p>");
            break;
        case MD_BLOCK_CODE:
            inCodeBlock_ = false;
            out_ += QStringLiteral("</pre>");
            break;
        case MD_BLOCK_TABLE:
            out_ += QStringLiteral("</table>");
            break;
        case MD_BLOCK_TR:
            out_ += QStringLiteral("</tr>");
            break;
        case MD_BLOCK_TH:
        case MD_BLOCK_TD:
            out_ += QStringLiteral("</td>");
            break;
        default:
            break;
        }
    }

    void enterSpanOf(MD_SPANTYPE type, void *detail) {
        QString open;
        QString close;
        switch (type) {
        case MD_SPAN_EM:
            open = QStringLiteral("<span style=\"font-style:italic;color:%1\">").arg(css(style_.italic));
            close = QStringLiteral("</span>");
            break;
        case MD_SPAN_STRONG:
            open = QStringLiteral("<span style=\"font-weight:700\">");
            close = QStringLiteral("</span>");
            break;
        case MD_SPAN_CODE:
            open = QStringLiteral("<code style=\"font-size:%1;background-color:%2\">")
                       .arg(px(style_.code), css(style_.codeBackground));
            close = QStringLiteral("</code>");
            break;
        case MD_SPAN_DEL:
            open = QStringLiteral("<s>");
            close = QStringLiteral("</s>");
            break;
        case MD_SPAN_A: {
            // One link at a time: rich text has no nested anchors.
            const QString href = attributeText(static_cast<MD_SPAN_A_DETAIL *>(detail)->href).trimmed();
            const QUrl url(href, QUrl::StrictMode);
            if (openLinks_ == 0 && isWebLink(url)) {
                const QString target = url.toString(QUrl::FullyEncoded);
                links_.push_back(target);
                open = QStringLiteral("<a href=\"%1\" style=\"color:%2;text-decoration:underline\">")
                           .arg(target.toHtmlEscaped(), css(style_.text));
                close = QStringLiteral("</a>");
                ++openLinks_;
                spans_.push_back({close, true});
                out_ += open;
                return;
            }
            break;
        }
        default:
            // Images add nothing but their alt text, which md4c hands over as
            // the span's text; no other span is enabled.
            break;
        }
        if (!open.isEmpty() && spans_.size() < std::size_t(kMaxSpanNesting)) {
            out_ += open;
            spans_.push_back({close, false});
        } else {
            spans_.push_back({QString(), false});
        }
    }

    void leaveSpanOf(MD_SPANTYPE) {
        if (spans_.empty()) {
            return;
        }
        const Span span = spans_.back();
        spans_.pop_back();
        out_ += span.close;
        if (span.link) {
            --openLinks_;
        }
    }

    void textOf(MD_TEXTTYPE type, const QString &text) {
        switch (type) {
        case MD_TEXT_NULLCHAR:
            out_ += QChar(0xFFFD);
            break;
        case MD_TEXT_BR:
            out_ += inCodeBlock_ ? QStringLiteral("\n") : QStringLiteral("<br/>");
            break;
        case MD_TEXT_SOFTBR:
            out_ += inCodeBlock_ ? QStringLiteral("\n") : QStringLiteral(" ");
            break;
        case MD_TEXT_ENTITY:
            out_ += decodeEntity(text).toHtmlEscaped();
            break;
        default:
            out_ += text.toHtmlEscaped();
        }
    }

    struct Span {
        QString close;
        bool link = false;
    };

    const SafeMarkdownStyle &style_;
    QString out_;
    QStringList links_;
    std::vector<bool> containers_;  // per open list or quote: whether its tags were written
    std::vector<bool> items_;       // per open list item: drawn as an item or as a paragraph
    std::vector<Span> spans_;
    int nesting_ = 0;
    int openLinks_ = 0;
    bool inCodeBlock_ = false;
    bool first_ = true;
};

}  // namespace

SafeMarkdownStyle SafeMarkdownStyle::scaled(double fontFactor) {
    const TypeScale t;
    SafeMarkdownStyle s;
    s.titleLarge = t.titleLarge * fontFactor;
    s.titleMedium = t.titleMedium * fontFactor;
    s.titleSmall = t.titleSmall * fontFactor;
    s.body = t.bodyMedium * fontFactor;
    s.code = t.bodySmall * fontFactor;
    return s;
}

bool isWebLink(const QUrl &url) {
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    return scheme == QStringLiteral("http") || scheme == QStringLiteral("https");
}

RenderedMarkdown renderSafeMarkdown(const QString &markdown, const SafeMarkdownStyle &style) {
    const QByteArray source = markdown.toUtf8();
    Renderer renderer(style);
    MD_PARSER parser{};
    parser.abi_version = 0;
    parser.flags = MD_DIALECT_GITHUB | MD_FLAG_NOHTML;
    parser.enter_block = &Renderer::enterBlock;
    parser.leave_block = &Renderer::leaveBlock;
    parser.enter_span = &Renderer::enterSpan;
    parser.leave_span = &Renderer::leaveSpan;
    parser.text = &Renderer::text;
    if (md_parse(source.constData(), MD_SIZE(source.size()), &parser, &renderer) != 0) {
        // The reader gave up (out of memory): the text as one escaped paragraph.
        return {QStringLiteral("<p>") + markdown.toHtmlEscaped().replace(u'\n', QStringLiteral("<br/>")) +
                    QStringLiteral("</p>"),
                {}};
    }
    return renderer.result();
}

QString escapeMarkdown(const QString &text) {
    static const QString kPunctuation = QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            out += u' ';
        } else if (c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x0085)) {
            out += u' ';
        } else {
            if (kPunctuation.contains(c)) {
                out += u'\\';
            }
            out += c;
        }
    }
    return out;
}

namespace {

// The fence a line opens or closes ("```" or "~~~", three or more, after at
// most three spaces); empty when the line is no fence.
QStringView fenceOf(QStringView line) {
    qsizetype at = 0;
    while (at < line.size() && at < 3 && line[at] == u' ') {
        ++at;
    }
    if (at >= line.size() || (line[at] != u'`' && line[at] != u'~')) {
        return {};
    }
    const QChar mark = line[at];
    qsizetype end = at;
    while (end < line.size() && line[end] == mark) {
        ++end;
    }
    return end - at >= 3 ? line.mid(at, end - at) : QStringView();
}

bool isBlank(QStringView line) { return line.trimmed().isEmpty(); }

// Where to cut a line longer than the limit: after its last space before the
// limit, else at the limit, never between the halves of a surrogate pair.
qsizetype cutOf(QStringView line, qsizetype limit) {
    const qsizetype space = line.left(limit).lastIndexOf(u' ');
    if (space > limit / 2) {
        return space + 1;
    }
    qsizetype cut = limit;
    if (cut < line.size() && line[cut - 1].isHighSurrogate()) {
        --cut;
    }
    return cut;
}

}  // namespace

QStringList splitMarkdownPieces(const QString &markdown) {
    QStringList pieces;
    QString current;
    QString openFence;  // the fence of the code block the current line is in
    QString blanks;     // blank lines seen since the last line of text
    const auto flush = [&] {
        if (!openFence.isEmpty()) {
            current += u'\n' + openFence;
        }
        if (!current.isEmpty()) {
            pieces.push_back(current);
        }
        current = openFence;  // a fence cut open goes on in the next piece
    };
    const auto append = [&](QStringView line) {
        if (!current.isEmpty()) {
            current += u'\n';
        }
        current += line;
    };
    const QStringList lines = markdown.split(u'\n');
    for (const QString &whole : lines) {
        QStringView line(whole);
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (openFence.isEmpty() && isBlank(line)) {
            blanks += u'\n';
            continue;
        }
        if (!blanks.isEmpty()) {
            const bool ownBlock = !line.startsWith(u' ') && !line.startsWith(u'\t');
            if (openFence.isEmpty() && ownBlock && current.size() >= kMarkdownPieceTarget) {
                pieces.push_back(current);
                current.clear();
            } else if (!current.isEmpty()) {
                current += blanks;
            }
            blanks.clear();
        }
        if (!current.isEmpty() && current.size() + 1 + line.size() > kMaxMarkdownPieceLength) {
            flush();
        }
        while (line.size() > kMaxMarkdownPieceLength - openFence.size() - 1) {
            const qsizetype cut = cutOf(line, kMaxMarkdownPieceLength - openFence.size() - 1);
            append(line.left(cut));
            flush();
            line = line.mid(cut);
        }
        append(line);
        const QStringView fence = fenceOf(line);
        if (!fence.isEmpty()) {
            if (openFence.isEmpty()) {
                openFence = fence.toString();
            } else if (fence.startsWith(openFence.at(0)) && fence.size() >= openFence.size() &&
                       line.trimmed() == fence) {
                openFence.clear();
            }
        }
    }
    if (!current.isEmpty() && current != openFence) {
        pieces.push_back(current);
    }
    return pieces;
}

}  // namespace korvella

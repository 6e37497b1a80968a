#pragma once

// The one renderer of coach text. Coach text is untrusted (it comes from the
// model or from a stored conversation), so the Markdown is read in the GitHub
// dialect with raw HTML off and turned into a small rich-text subset of our
// own: every character of the source is escaped, raw HTML shows as text, no
// image or other resource is ever referenced (an image shows its alt text),
// and a link is kept only for an http or https address with a host. A single
// line break inside a paragraph reads as a space.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtGui/QColor>

namespace korvella {

// Sizes in pixels (already scaled) and colours of the rendered text.
struct SafeMarkdownStyle {
    double titleLarge = 22;  // heading level 1
    double titleMedium = 16; // heading level 2
    double titleSmall = 14;  // heading levels 3 to 6
    double body = 14;        // paragraphs, lists, quotes
    double code = 12;        // inline code and code blocks
    QColor text = QColor(255, 255, 255);
    QColor italic = QColor(255, 255, 255, 178);  // white at 70 %
    QColor codeBackground = QColor(0x1E, 0x21, 0x3E, 128);  // #1E213E at 50 %

    // The design's sizes multiplied by a font factor.
    static SafeMarkdownStyle scaled(double fontFactor);
};

struct RenderedMarkdown {
    QString html;       // the rich text, for a rich-text view
    QStringList links;  // the link targets kept, in order of appearance
};

// Deeper list and quote levels than this are drawn at this level; the text
// is kept, only the indentation stops growing.
inline constexpr int kMaxMarkdownNesting = 12;

RenderedMarkdown renderSafeMarkdown(const QString &markdown, const SafeMarkdownStyle &style = {});

// A view shows coach text in pieces that each render alone as they read
// together, so that a growing answer renders only its newest piece again.
// A piece is at most this long (in UTF-16 units).
inline constexpr qsizetype kMaxMarkdownPieceLength = 2000;
// Blocks are gathered into one piece until it is this long: a view per short
// paragraph would cost more than it saves.
inline constexpr qsizetype kMarkdownPieceTarget = 1000;
// Of a longer text only this much is shown, with a line that says the rest
// was cut.
inline constexpr qsizetype kMaxShownMarkdownLength = 100000;

// Splits coach Markdown into pieces: at a blank line outside fenced code
// when the next line starts a block of its own (not indented) and the piece
// so far has reached kMarkdownPieceTarget. A piece that
// would grow past kMaxMarkdownPieceLength ends before the line that would
// take it there, and a longer line is cut at its last space before the limit
// (else at the limit); a fence cut so is closed at the end of one piece and
// opened again in the next.
QStringList splitMarkdownPieces(const QString &markdown);

// Whether a link target may be offered: http or https with a host.
bool isWebLink(const QUrl &url);

// User-typed text for a coach message: every ASCII punctuation character gets
// a backslash (so it reads as itself), and every line break becomes a blank.
QString escapeMarkdown(const QString &text);

}  // namespace korvella

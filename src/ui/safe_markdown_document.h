#pragma once

// The state of one safe Markdown view: the coach text it is given, read into
// rich text by renderSafeMarkdown at the view's font factor, and the link
// taps it lets through. A link opens only on an explicit tap, only when the
// renderer kept it (http or https), and only through the opener the view was
// handed; without an opener no link opens.

#include "ui/safe_markdown.h"

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvella {

class UrlLauncherProtocol;

// Opens the web links of coach text through the app's URL launcher. Made by
// whoever holds the launcher and handed to the views that show coach text.
class MarkdownLinkOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the app's URL launcher")
public:
    explicit MarkdownLinkOpener(UrlLauncherProtocol &launcher, QObject *parent = nullptr);
    // Hands a web link to the launcher; anything else is refused (false).
    bool open(const QUrl &url);

private:
    UrlLauncherProtocol &launcher_;
};

// The rendered pieces of a text (splitMarkdownPieces), one row each, role
// "html". A changed piece changes its row alone; new ones are added rows.
class SafeMarkdownPieces : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a safe Markdown document's pieces")
public:
    enum Role { HtmlRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(html_.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{HtmlRole, "html"}}; }

    const QString &html(int row) const { return html_.at(row); }
    void set(int row, QString html);
    void append(QString html);
    void truncate(int rows);

private:
    QStringList html_;
};

// The text is shown through `pieces`: a new text renders again only the
// pieces that changed (while an answer streams in, its newest), at most once
// a frame, and no more than kPieceBudget of source per frame; the rest
// follows in the next frames. Of a text longer than kMaxShownMarkdownLength
// the start is shown and `cut` is set. `html` and `links` are of the whole
// shown text, rendered when they are read.
class SafeMarkdownDocument : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString markdown READ markdown WRITE setMarkdown NOTIFY markdownChanged)
    Q_PROPERTY(double fontFactor READ fontFactor WRITE setFontFactor NOTIFY fontFactorChanged)
    Q_PROPERTY(korvella::MarkdownLinkOpener *linkOpener READ linkOpener WRITE setLinkOpener NOTIFY linkOpenerChanged)
    Q_PROPERTY(QString html READ html NOTIFY htmlChanged)
    Q_PROPERTY(QStringList links READ links NOTIFY htmlChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY markdownChanged)
    Q_PROPERTY(korvella::SafeMarkdownPieces *pieces READ pieces CONSTANT)
    Q_PROPERTY(bool cut READ cut NOTIFY cutChanged)
public:
    // Source rendered per frame at most (one piece at least).
    static constexpr qsizetype kPieceBudget = kMaxMarkdownPieceLength;
    static constexpr int kFrameMs = 16;

    explicit SafeMarkdownDocument(QObject *parent = nullptr);

    QString markdown() const { return markdown_; }
    void setMarkdown(const QString &markdown);
    double fontFactor() const { return fontFactor_; }
    void setFontFactor(double factor);
    MarkdownLinkOpener *linkOpener() const { return opener_; }
    void setLinkOpener(MarkdownLinkOpener *opener);
    QString html() const;
    QStringList links() const;
    bool empty() const { return markdown_.trimmed().isEmpty(); }
    SafeMarkdownPieces *pieces() { return &pieces_; }
    bool cut() const { return cut_; }
    // Whether every piece of the current text is rendered.
    bool settled() const { return !dirty_; }

    // A tap on a link of the rendered text: opened when the text holds that
    // link and an opener is set; true when it was handed on.
    Q_INVOKABLE bool activateLink(const QString &link);

Q_SIGNALS:
    void markdownChanged();
    void fontFactorChanged();
    void linkOpenerChanged();
    void htmlChanged();
    void cutChanged();

private:
    // Renders now, or marks the text to render when this frame's turn was
    // taken.
    void changed(bool restyled);
    void renderPieces();

    QString markdown_;
    double fontFactor_ = 1.0;
    QPointer<MarkdownLinkOpener> opener_;
    SafeMarkdownPieces pieces_;
    QStringList sources_;  // the source of each rendered row
    bool cut_ = false;
    bool dirty_ = false;
    bool restyle_ = false;
    QTimer frame_;
    mutable std::optional<RenderedMarkdown> whole_;
};

}  // namespace korvella

#pragma once

// The state of one safe Markdown view: the coach text it is given, read into
// rich text by renderSafeMarkdown at the view's font factor, and the link
// taps it lets through. A link opens only on an explicit tap, only when the
// renderer kept it (http or https), and only through the opener the view was
// handed; without an opener no link opens.

#include "ui/safe_markdown.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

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

class SafeMarkdownDocument : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString markdown READ markdown WRITE setMarkdown NOTIFY markdownChanged)
    Q_PROPERTY(double fontFactor READ fontFactor WRITE setFontFactor NOTIFY fontFactorChanged)
    Q_PROPERTY(korvella::MarkdownLinkOpener *linkOpener READ linkOpener WRITE setLinkOpener NOTIFY linkOpenerChanged)
    Q_PROPERTY(QString html READ html NOTIFY htmlChanged)
    Q_PROPERTY(QStringList links READ links NOTIFY htmlChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY markdownChanged)
public:
    explicit SafeMarkdownDocument(QObject *parent = nullptr);

    QString markdown() const { return markdown_; }
    void setMarkdown(const QString &markdown);
    double fontFactor() const { return fontFactor_; }
    void setFontFactor(double factor);
    MarkdownLinkOpener *linkOpener() const { return opener_; }
    void setLinkOpener(MarkdownLinkOpener *opener);
    QString html() const { return rendered_.html; }
    QStringList links() const { return rendered_.links; }
    bool empty() const { return markdown_.trimmed().isEmpty(); }

    // A tap on a link of the rendered text: opened when the text holds that
    // link and an opener is set; true when it was handed on.
    Q_INVOKABLE bool activateLink(const QString &link);

Q_SIGNALS:
    void markdownChanged();
    void fontFactorChanged();
    void linkOpenerChanged();
    void htmlChanged();

private:
    void render();

    QString markdown_;
    double fontFactor_ = 1.0;
    QPointer<MarkdownLinkOpener> opener_;
    RenderedMarkdown rendered_;
};

}  // namespace korvella

#pragma once

// The full-height sheet shown on the overlay navigator, above the frame's
// layers: one page at a time (a QML file of the module and its initial
// properties). Showing a page gives a task that completes when that page
// closes, however it closed; a page shown while another is up replaces it
// (the replaced one's task completes). Each page has its own number, and a
// request to close a page that has already gone does nothing. The sheet
// cannot be dragged away or closed by a tap outside: only closePage and
// maybePop close it.

#include "ui/modal_sheet_presenter.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class OverlaySheetHost : public QObject, public ModalSheetPresenterProtocol {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app root")
    Q_PROPERTY(bool showing READ showing NOTIFY pageChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY pageChanged)
    Q_PROPERTY(QVariantMap properties READ properties NOTIFY pageChanged)
    Q_PROPERTY(int pageId READ pageId NOTIFY pageChanged)

public:
    explicit OverlaySheetHost(QObject *parent = nullptr);
    ~OverlaySheetHost() override;

    bool showing() const;
    QUrl source() const;
    QVariantMap properties() const;
    // The shown page's number; 0 when none is shown.
    int pageId() const;

    // Shows the page and completes when it has closed.
    QCoro::Task<void> showModalSheet(QUrl source, QVariantMap properties) override;
    // Shows the page without waiting; its number, and `closed` runs once when
    // it has closed.
    int show(QUrl source, QVariantMap properties, std::function<void()> closed = {});
    // Closes page `id` when it is the one shown; false when it is gone.
    Q_INVOKABLE bool closePage(int id);
    // Closes the page shown, if any.
    Q_INVOKABLE bool maybePop();

Q_SIGNALS:
    void pageChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace korvella

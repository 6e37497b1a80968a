#pragma once

// The presenter of one coach card: what its view shows, made once from the
// card's record. `view` names the card view that RichCardWidget shows for it
// (empty for a record no view knows: only the space above the card shows).

#include "features/assistant/domain/gemini/rich_card_factory_protocol.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class RichCardPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(QString view READ view CONSTANT)
public:
    explicit RichCardPresenter(QString view, QObject *parent = nullptr) : QObject(parent), view_(std::move(view)) {}
    QString view() const { return view_; }

private:
    QString view_;
};

class DocumentsFolder;

// The presenter of `record`'s card; null for no record. Reads the catalogue
// of the moment.
std::unique_ptr<RichCardPresenter> makeRichCardPresenter(const RichCardDataPtr &record, QObject *parent = nullptr);
// The same; a photo card shows the photos that `documents` holds (none when null).
std::unique_ptr<RichCardPresenter> makeRichCardPresenter(const RichCardDataPtr &record, const DocumentsFolder *documents,
                                                         QObject *parent = nullptr);

}  // namespace korvella

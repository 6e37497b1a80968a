#pragma once

// One of the coach's feeds as a list model, keyed by the items' keys: a
// state change becomes inserts, removes and data changes of the rows whose
// key is new, gone or whose item changed, so an answer that takes over the
// loading bubble's key stays in the bubble's row (and view).

#include "features/assistant/cubit/assistant_stream_items.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace korvella {

class AssistantFeedModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the coach")
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        ItemIdRole,
        ViewRole,        // the view that shows the item ("text", "loading", "chat", ...)
        TextRole,        // an answer's text, an input's message
        QuestionRole,    // an answer's question ("" when none)
        IsLastRole,
        ParametersRole,  // what the item's view needs beyond the above
        CardRole,        // a text answer's card presenter, null without a card
        KindRole,        // an input's class ("text", "display", "custom", "chat", "buttons"); "" for the rest
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;
    ~AssistantFeedModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Brings the rows to `items`, in order, by key.
    void sync(const std::vector<std::shared_ptr<AssistantStreamItem>> &items);
    template <typename T>
    void syncFrom(const std::vector<std::shared_ptr<T>> &items) {
        sync(std::vector<std::shared_ptr<AssistantStreamItem>>(items.begin(), items.end()));
    }
    // The row of the item with `key`, or -1.
    Q_INVOKABLE int rowOfKey(const QString &key) const;
    std::shared_ptr<AssistantStreamItem> itemAt(int row) const;
    // The folder whose progress photos the photo cards show (none: no photo
    // shows); set before the first sync, it must outlive the model.
    void setDocuments(const DocumentsFolder *documents) { documents_ = documents; }

private:
    struct Row {
        QString key;
        std::shared_ptr<AssistantStreamItem> item;
        int index = 0;
        bool isLast = false;
        // Made once per card record, kept while the row shows that record.
        std::shared_ptr<const RichCardData> record;
        std::unique_ptr<RichCardPresenter> card;
    };
    static std::shared_ptr<const RichCardData> recordOf(const AssistantStreamItem &item);
    // Brings the row's presenter to its item's record; true when it changed.
    bool syncCard(Row &row) const;
    static QString textOf(const AssistantStreamItem &item);
    static QString kindOf(const AssistantStreamItem &item);
    std::vector<Row> rows_;
    const DocumentsFolder *documents_ = nullptr;
};

}  // namespace korvella

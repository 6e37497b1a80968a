#pragma once

// What the coach can do: eight categories with their examples, as one table
// (catalogue keys, icons, accent colours, in display order), and the sheet
// that lists them. The sheet opens on the overlay sheet host over a
// draggable sheet (85 % of the height, between 50 % and 90 %); dragged to
// its minimum or tapped outside it closes with no result; an example's tap
// closes it with the example's plain text (shown between U+201C and U+201D);
// "Request an Action" opens the feedback service's feature requests and
// leaves the sheet open.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace korvella {

class AppLocalizations;
class FeedbackServiceProtocol;
class OverlaySheetHost;

struct SupportedActionCategory {
    using Text = QString (AppLocalizations::*)() const;
    Text title;
    Text description;
    char32_t icon;     // Font Awesome 6
    bool regularIcon;  // the outline (regular) face, else solid
    QColor accent;
    std::vector<Text> examples;
};

// The categories in display order.
const std::vector<SupportedActionCategory> &supportedActionCategories();

class SupportedActionsSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by showSupportedActions")
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)
    Q_PROPERTY(double initialExtent READ initialExtent CONSTANT)
    Q_PROPERTY(double minExtent READ minExtent CONSTANT)
    Q_PROPERTY(double maxExtent READ maxExtent CONSTANT)
    Q_PROPERTY(bool canRequestAction READ canRequestAction CONSTANT)
public:
    using Close = std::function<void(std::optional<QString>)>;
    SupportedActionsSheetModel(FeedbackServiceProtocol *feedback, Close close, QObject *parent = nullptr);

    // [{title, description, glyph, family, weight, accent, iconBackground,
    //   examples: [{text, shown}]}], texts from the current catalogue.
    QVariantList categories() const;
    double initialExtent() const { return 0.85; }
    double minExtent() const { return 0.5; }
    double maxExtent() const { return 0.9; }
    bool canRequestAction() const { return feedback_ != nullptr; }

    // The example's text between the typographic quotes.
    static QString quoted(const QString &example);

    Q_INVOKABLE void chooseExample(const QString &text);
    Q_INVOKABLE void requestAction();
    // The sheet's extent changed by a drag; at the minimum it closes.
    Q_INVOKABLE bool onExtent(double extent);
    Q_INVOKABLE void dismiss();
    // The sheet's extent listener closes it this way at the minimum.
    Q_INVOKABLE void pop() { dismiss(); }

private:
    void finish(std::optional<QString> result);
    FeedbackServiceProtocol *feedback_;
    Close close_;
};

// Shows the sheet and gives the chosen example, or nothing when it was
// dismissed (or closed by another page).
QCoro::Task<std::optional<QString>> showSupportedActions(OverlaySheetHost *host, FeedbackServiceProtocol *feedback);

}  // namespace korvella

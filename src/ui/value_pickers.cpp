#include "ui/value_pickers.h"

#include "l10n/translations.h"
#include "ui/date_picker_model.h"
#include "ui/height_picker_model.h"
#include "ui/time_of_day_picker_model.h"
#include "ui/weight_picker_model.h"

#include <QQmlEngine>


namespace korvella {

namespace {

QUrl sheetUrl(const char *file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/ui/") + QLatin1String(file));
}

// The sheet's wheels report to `model`; the sheet reads the items and start
// indexes as plain values, so it keeps showing them while it slides out
// after the model is gone. The model lives until the event loop after the
// sheet closed.
// The sheet must never take the model for its own: it is handed over without
// a parent, which the QML engine would otherwise collect.
template <typename Model>
struct ModelHold {
    explicit ModelHold(Model *m) : model(m) { QQmlEngine::setObjectOwnership(m, QQmlEngine::CppOwnership); }
    ~ModelHold() { model->deleteLater(); }
    Model *model;
};

}  // namespace

QCoro::Task<QDate> showTheDatePicker(ModalSheetPresenterPtr context, QDate initialDate, QString title, QDate today) {
    ModelHold hold(new DatePickerModel(initialDate, today));
    DatePickerModel *model = hold.model;
    // Built before the co_await: GCC 12 cannot take the braced map inside it.
    const QVariantMap properties{{QStringLiteral("picker"), QVariant::fromValue<QObject *>(model)},
                                 {QStringLiteral("title"), title},
                                 {QStringLiteral("dayItems"), model->dayItems()},
                                 {QStringLiteral("monthItems"), model->monthItems()},
                                 {QStringLiteral("yearItems"), model->yearItems()},
                                 {QStringLiteral("startDay"), model->dayIndex()},
                                 {QStringLiteral("startMonth"), model->monthIndex()},
                                 {QStringLiteral("startYear"), model->yearIndex()}};
    co_await context->showModalSheet(sheetUrl("DatePickerSheet.qml"), properties);
    co_return model->result();
}

QCoro::Task<std::optional<QDate>> showTheDatePicker(ModalSheetPresenterPtr context, QDate initialDate, QString title,
                                                    QDate firstDate, QDate lastDate) {
    ModelHold hold(new DatePickerModel(initialDate, firstDate, lastDate));
    DatePickerModel *model = hold.model;
    const QVariantMap properties{{QStringLiteral("picker"), QVariant::fromValue<QObject *>(model)},
                                 {QStringLiteral("title"), title},
                                 {QStringLiteral("confirmable"), true},
                                 {QStringLiteral("dayItems"), model->dayItems()},
                                 {QStringLiteral("monthItems"), model->monthItems()},
                                 {QStringLiteral("yearItems"), model->yearItems()},
                                 {QStringLiteral("startDay"), model->dayIndex()},
                                 {QStringLiteral("startMonth"), model->monthIndex()},
                                 {QStringLiteral("startYear"), model->yearIndex()}};
    co_await context->showModalSheet(sheetUrl("DatePickerSheet.qml"), properties);
    if (!model->confirmed()) co_return std::nullopt;
    co_return model->shownDate();
}

QCoro::Task<std::optional<QTime>> showTimeOfDayPicker(ModalSheetPresenterPtr context, QTime initialTime, QString title) {
    ModelHold hold(new TimeOfDayPickerModel(initialTime));
    TimeOfDayPickerModel *model = hold.model;
    const QVariantMap properties{{QStringLiteral("picker"), QVariant::fromValue<QObject *>(model)},
                                 {QStringLiteral("title"), title}};
    co_await context->showModalSheet(sheetUrl("TimeOfDayPickerSheet.qml"), properties);
    co_return model->result();
}

QCoro::Task<TrackedValuePtr> showWeightPicker(ModalSheetPresenterPtr context, TrackedValuePtr weight,
                                              UnitSystem unitSystem) {
    ModelHold hold(new WeightPickerModel(std::move(weight), unitSystem));
    WeightPickerModel *model = hold.model;
    const QVariantMap properties{{QStringLiteral("picker"), QVariant::fromValue<QObject *>(model)},
                                 {QStringLiteral("title"), Translations().weight()},
                                 {QStringLiteral("wholeItems"), model->wholeItems()},
                                 {QStringLiteral("tenthItems"), model->tenthItems()},
                                 {QStringLiteral("startWhole"), model->startWhole()},
                                 {QStringLiteral("startTenth"), model->startTenth()}};
    co_await context->showModalSheet(sheetUrl("WeightPickerSheet.qml"), properties);
    co_return model->result();
}

QCoro::Task<TrackedValuePtr> showHeightPicker(ModalSheetPresenterPtr context, TrackedValuePtr height,
                                              UnitSystem unitSystem) {
    ModelHold hold(new HeightPickerModel(std::move(height), unitSystem));
    HeightPickerModel *model = hold.model;
    const QVariantMap properties{{QStringLiteral("picker"), QVariant::fromValue<QObject *>(model)},
                                 {QStringLiteral("title"), Translations().height()},
                                 {QStringLiteral("items"), model->items()},
                                 {QStringLiteral("startIndex"), model->startIndex()}};
    co_await context->showModalSheet(sheetUrl("HeightPickerSheet.qml"), properties);
    co_return model->result();
}

}  // namespace korvella

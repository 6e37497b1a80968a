#include "ui/date_range_picker.h"

#include "ui/date_range_picker_model.h"

#include <QQmlEngine>

namespace korvella {

QCoro::Task<std::optional<DateRange>> showDateRangePicker(std::shared_ptr<ModalSheetPresenterProtocol> context,
                                                          QDate firstDate, QDate lastDate, QDate initialStart,
                                                          QDate initialEnd) {
    // The model outlives the sheet's slide-out: it goes on the event loop
    // after the task resumed. The engine never takes it.
    auto *model = new DateRangePickerModel(firstDate, lastDate, initialStart, initialEnd);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    const std::unique_ptr<DateRangePickerModel, void (*)(DateRangePickerModel *)> hold(
        model, [](DateRangePickerModel *m) { m->deleteLater(); });
    const QVariantMap properties{{QStringLiteral("picker"), QVariant::fromValue<QObject *>(model)}};
    const QUrl source(QStringLiteral("qrc:/qt/qml/Korvella/ui/DateRangePickerSheet.qml"));
    co_await context->showModalSheet(source, properties);
    co_return model->result();
}

}  // namespace korvella

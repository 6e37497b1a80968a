#include "shell/coach/coach_guided_sheets.h"

#include "features/exercises/cubit/muscle_selector/muscle_selector_cubit.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_page_actions.h"
#include "ui/overlay_modal_sheets.h"
#include "ui/overlay_sheet_host.h"
#include "ui/value_pickers.h"

#include <QVariantMap>

#include <memory>

namespace korvella {

QCoro::Task<std::optional<std::vector<SplitCategory>>> pickMusclesAboveCoach(QPointer<OverlaySheetHost> pages,
                                                                            Haptics *haptics,
                                                                            std::vector<SplitCategory> current) {
    if (!pages) co_return std::nullopt;
    auto result = std::make_shared<std::optional<std::vector<SplitCategory>>>();
    auto page = std::make_shared<int>(0);
    auto *cubit = new MuscleSelectorCubit(-1, std::move(current), haptics);
    auto *actions = new MuscleSelectorPageActions(
        cubit,
        [pages, result, page](QVariant value) {
            if (value.isValid() && value.canConvert<QStringList>()) {
                std::vector<SplitCategory> saved;
                bool readable = true;
                for (const QString &name : value.toStringList()) {
                    const auto category = tryFromString<SplitCategory>(name.toStdString());
                    if (!category) {
                        readable = false;
                        break;
                    }
                    saved.push_back(*category);
                }
                if (readable) *result = std::move(saved);
            }
            if (pages) pages->closePage(*page);
        },
        cubit);
    const QVariantMap properties{{QStringLiteral("cubit"), QVariant::fromValue(cubit)},
                                 {QStringLiteral("actions"), QVariant::fromValue(actions)}};
    auto shown = pages->showModalSheet(
        QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/exercises/view/muscle_selector/MuscleSelectorPage.qml")),
        properties);
    *page = pages->pageId();
    co_await std::move(shown);
    // The page's view goes once the event loop runs again; its holder after it.
    cubit->close();
    cubit->deleteLater();
    co_return *result;
}

QCoro::Task<std::optional<QTime>> pickTimeAboveCoach(QPointer<OverlaySheetHost> pages, QTime initial, QString title) {
    auto presenter = std::make_shared<OverlayModalSheets>(pages.data());
    co_return co_await showTimeOfDayPicker(presenter, initial, std::move(title));
}

}  // namespace korvella

#include "features/assistant/view/coach_view_host.h"

#include "core/korvella_logger.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/cubit/assistant_stream_items.h"
#include "features/assistant/view/coach_answer_boundary.h"
#include "features/assistant/view/coach_view_registry.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace korvella {

namespace coach_view_host_detail {

void hostLog(const QString &line) {
    KorvellaLogger::log(QStringLiteral("[CoachViewHost] ") + line, EKorvellaLoggerLevels::warning);
}

}  // namespace coach_view_host_detail

using namespace coach_view_host_detail;

CoachViewHost::CoachViewHost(QQuickItem *parent) : QQuickItem(parent) {}

CoachViewHost::~CoachViewHost() { clearView(); }

void CoachViewHost::setCoach(AssistantCubit *coach) {
    if (coach_ == coach) return;
    coach_ = coach;
    Q_EMIT coachChanged();
    rebuild();
}

void CoachViewHost::setRegistry(CoachViewRegistry *registry) {
    if (registry_ == registry) return;
    registry_ = registry;
    Q_EMIT registryChanged();
    rebuild();
}

void CoachViewHost::setItemKey(const QString &key) {
    if (itemKey_ == key) return;
    itemKey_ = key;
    Q_EMIT itemKeyChanged();
    rebuild();
}

void CoachViewHost::setViewName(const QString &name) {
    if (viewName_ == name) return;
    viewName_ = name;
    Q_EMIT viewNameChanged();
    rebuild();
}

void CoachViewHost::setParameters(const QVariantMap &parameters) {
    if (parameters_ == parameters) return;
    parameters_ = parameters;
    Q_EMIT parametersChanged();
    rebuild();
}

void CoachViewHost::componentComplete() {
    QQuickItem::componentComplete();
    complete_ = true;
    rebuild();
}

void CoachViewHost::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (view_ && newGeometry.width() != oldGeometry.width()) view_->setWidth(newGeometry.width());
}

std::optional<AnswerShape> CoachViewHost::shapeOfItem() const {
    if (!coach_) return std::nullopt;
    const AssistantState &s = coach_->state();
    for (const auto &item : s.inputStream) {
        if (item->key == itemKey_ && item->answer) return item->answer->shape;
    }
    for (const auto &item : s.answerStream) {
        if (item->key != itemKey_) continue;
        const auto *input = dynamic_cast<const AssistantStreamOnboardingInput *>(item.get());
        // An answered step takes no second answer.
        if (input && input->answer && input->isActive) return input->answer->shape;
    }
    return std::nullopt;
}

bool CoachViewHost::answer(const QVariant &value) {
    const std::optional<AnswerShape> shape = shapeOfItem();
    if (!coach_ || !shape) {
        hostLog(QStringLiteral("an answer from \"") + viewName_ +
                QStringLiteral("\" was refused: its item is no longer in a feed or takes no answer"));
        return false;
    }
    const QmlAnswer read = answerFromQml(value, *shape);
    if (!read.value) {
        hostLog(QStringLiteral("an answer from \"") + viewName_ + QStringLiteral("\" was refused: ") + read.refusal);
        return false;
    }
    return coach_->answer(itemKey_, *read.value);
}

void CoachViewHost::offerNextForMissingView() {
    // A guided step whose screen this build lacks would leave no way on
    // (the tour hides the close button): its Continue is shown at once,
    // once the change that made this host has settled.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<CoachViewHost>(this), key = itemKey_, name = viewName_] {
            if (!self || !self->coach_ || self->itemKey_ != key || self->viewName_ != name) return;
            if (self->registry_ && self->registry_->contains(name)) return;
            for (const auto &item : self->coach_->state().inputStream) {
                if (!item || item->key != key) continue;
                // Custom and display steps both wait on their screen's Next.
                if (!dynamic_cast<const AssistantStreamCustomInput *>(item.get()) &&
                    !dynamic_cast<const AssistantStreamDisplayInput *>(item.get()))
                    continue;
                hostLog(QStringLiteral("no view is registered for \"") + name +
                        QStringLiteral("\": the step shows Continue at once"));
                self->coach_->showNextButtonNow();
                return;
            }
        },
        Qt::QueuedConnection);
}

void CoachViewHost::clearView() {
    // The view is hidden now and deleted once the event loop runs again:
    // the change that makes a new one often comes from within the old
    // view's own handler (a tap that answers the step). It keeps its parent
    // until then, so that its bindings still find it.
    if (view_) {
        view_->disconnect(this);
        view_->setVisible(false);
        view_->setEnabled(false);
        view_->deleteLater();
    }
    if (model_) model_->deleteLater();
    view_.clear();
    model_.clear();
}

void CoachViewHost::followViewSize() {
    if (!view_) {
        setImplicitSize(0, 0);
        return;
    }
    setImplicitSize(view_->implicitWidth(), view_->implicitHeight() > 0 ? view_->implicitHeight() : view_->height());
}

void CoachViewHost::rebuild() {
    if (!complete_) return;
    const bool had = view_;
    clearView();
    const CoachViewEntry *entry = registry_ && !viewName_.isEmpty() ? registry_->entry(viewName_) : nullptr;
    QQmlEngine *engine = qmlEngine(this);
    if (!entry || !engine) {
        if (registry_ && !entry && !viewName_.isEmpty()) offerNextForMissingView();
        followViewSize();
        if (had) Q_EMIT viewChanged();
        return;
    }

    QVariantMap offered = parameters_;
    if (entry->makeModel) {
        QPointer<CoachViewHost> self(this);
        model_ = entry->makeModel(CoachViewContext{
            .itemKey = itemKey_,
            .parameters = parameters_,
            .answer = [self, key = itemKey_](const AnswerValue &v) {
                // Like the view's own answer: an item gone or already answered takes none.
                return self && self->coach_ && self->itemKey_ == key && self->shapeOfItem() &&
                       self->coach_->answer(key, v);
            },
            .parent = this,
        });
        if (model_) offered.insert(QStringLiteral("model"), QVariant::fromValue(model_.data()));
    }
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    QJSValue bind = engine->evaluate(QStringLiteral("(function (host) { return function (value) { return host.answer(value) } })"));
    offered.insert(QStringLiteral("answer"), QVariant::fromValue(bind.call({engine->newQObject(this)})));
    offered.insert(QStringLiteral("itemKey"), itemKey_);

    QQmlComponent component(engine, entry->source);
    if (component.isError()) {
        hostLog(QStringLiteral("the view of \"") + viewName_ + QStringLiteral("\" could not be loaded: ") +
                component.errorString());
        followViewSize();
        if (had) Q_EMIT viewChanged();
        return;
    }
    QQmlContext *context = qmlContext(this);
    QObject *object = component.beginCreate(context ? context : engine->rootContext());
    if (!object) {
        hostLog(QStringLiteral("the view of \"") + viewName_ + QStringLiteral("\" could not be made: ") +
                component.errorString());
        followViewSize();
        if (had) Q_EMIT viewChanged();
        return;
    }
    QVariantMap given;
    for (auto it = offered.cbegin(); it != offered.cend(); ++it) {
        if (object->metaObject()->indexOfProperty(it.key().toUtf8().constData()) >= 0) given.insert(it.key(), it.value());
    }
    component.setInitialProperties(object, given);
    // Placed in the host before it completes, as createObject(parent) does:
    // what the view makes while completing (a Loader's item, a layout)
    // starts with the feed's mirroring, and is not laid out first unmirrored
    // (a layout of Qt 6.4 keeps that first arrangement when the mirroring
    // changes afterwards).
    if (auto *early = qobject_cast<QQuickItem *>(object)) early->setParentItem(this);
    component.completeCreate();
    auto *item = qobject_cast<QQuickItem *>(object);
    if (component.isError() || !item) {
        hostLog(QStringLiteral("the view of \"") + viewName_ + QStringLiteral("\" could not be made: ") +
                (item ? component.errorString() : QStringLiteral("it is no item")));
        delete object;
        followViewSize();
        if (had) Q_EMIT viewChanged();
        return;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParentItem(this);
    item->setParent(this);
    if (width() > 0) item->setWidth(width());
    view_ = item;
    // The view owns its model from now on, so that the model outlives the
    // view's bindings however the two go (with the host, or later).
    if (model_) model_->setParent(item);
    connect(item, &QQuickItem::implicitWidthChanged, this, &CoachViewHost::followViewSize);
    connect(item, &QQuickItem::implicitHeightChanged, this, &CoachViewHost::followViewSize);
    connect(item, &QQuickItem::heightChanged, this, &CoachViewHost::followViewSize);
    followViewSize();
    Q_EMIT viewChanged();
}

}  // namespace korvella

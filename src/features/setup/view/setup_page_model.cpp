#include "features/setup/view/setup_page_model.h"

#include "core/clock.h"
#include "core/cubit.h"
#include "features/setup/cubit/setup_cubit.h"
#include "features/setup/cubit/setup_navigation_protocol.h"
#include "features/setup/domain/setup_flow.h"
#include "features/setup/view/onboarding_live_activity_binder.h"
#include "features/setup/view/setup_body_data_models.h"
#include "features/setup/view/setup_calculating_model.h"
#include "features/setup/view/setup_palette.h"
#include "features/setup/view/setup_projected_progress_model.h"
#include "features/setup/view/setup_response_model.h"
#include "domain/helperfunctions.h"
#include "l10n/translations.h"
#include "services/analytics/analytics_service_protocol.h"

namespace korvella {

namespace {

QUrl viewUrl(const char *file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/setup/view/") + QLatin1String(file));
}

bool rightToLeftLocale() {
    const QString language = currentAppLocale().languageCode;
    return language == QLatin1String("ar") || language == QLatin1String("he");
}

}  // namespace

SetupPageModel::SetupPageModel(Services services, QObject *parent) : QObject(parent), s_(std::move(services)) {
    SetupCubit::Services cs;
    cs.analytics = s_.analytics;
    cs.users = s_.users;
    cs.plans = s_.plans;
    cs.navigation = s_.navigation.get();
    cubit_ = new SetupCubit(buildFlow(), cs, this);
    if (s_.analytics) {
        try {
            s_.analytics->logCustomEvent(KVAnalyticsEvent::setup_flow_started);
        } catch (...) {
        }
    }
    header_ = new SetupHeaderModel({.cubit = cubit_, .users = s_.users, .haptics = s_.haptics, .pop = s_.pop, .popRequest = {}}, this);
    if (s_.notifications && s_.frames)
        binder_ = std::make_unique<OnboardingLiveActivityBinder>(*cubit_, *s_.notifications, *s_.frames);
    locale_ = s_.locale ? s_.locale() : currentAppLocale().toString();
    if (s_.appState) connect(s_.appState, &CubitBase::stateUpdated, this, &SetupPageModel::followLocale);
    cubit_->listen(this, [this](const SetupState &) { followState(); });
    showStep();
}

SetupPageModel::~SetupPageModel() {
    closed_ = true;
    binder_.reset();
    if (cubit_) cubit_->close();
}

void SetupPageModel::close() {
    if (closed_) return;
    closed_ = true;
    binder_.reset();
    if (cubit_) cubit_->close();
}

SetupFlowPtr SetupPageModel::buildFlow() {
    ++flowsBuilt_;
    if (s_.makeFlow) return s_.makeFlow();
    return buildDefaultSetupFlow({.feedback = s_.feedback, .scheduler = s_.scheduler});
}

QColor SetupPageModel::backgroundTop() const { return setup_palette::backgroundTop(); }
QColor SetupPageModel::backgroundBottom() const { return setup_palette::backgroundBottom(); }
bool SetupPageModel::rightToLeft() const { return rightToLeftLocale(); }

QMatrix4x4 SetupPageModel::turnMatrix(double t, double width, double height) const {
    return setupTurnMatrix(t, width, height, rightToLeft());
}

void SetupPageModel::followLocale() {
    const QString now = s_.locale ? s_.locale() : currentAppLocale().toString();
    if (now == locale_) return;
    locale_ = now;
    QPointer<SetupPageModel> self(this);
    auto rebuild = [self] {
        if (!self || self->closed_ || !self->cubit_) return;
        self->cubit_->updateFlow(self->buildFlow());
        self->header_->localeChanged();
        Q_EMIT self->headerLanguageChanged();
    };
    if (s_.frames) {
        s_.frames->addPostFrameCallback(rebuild);
    } else {
        rebuild();
    }
}

void SetupPageModel::followState() {
    if (closed_) return;
    const SetupState &s = cubit_->state();
    const SetupStepPtr step = s.flow ? s.flow->step(s.currentStepId) : nullptr;
    if (s.currentStepId == shownId_ && step == shownStep_) return;
    showStep();
}

void SetupPageModel::showStep() {
    const SetupState &s = cubit_->state();
    const SetupStepPtr step = s.flow ? s.flow->step(s.currentStepId) : nullptr;
    const bool newId = s.currentStepId != shownId_ || generation_ == 0;
    shownId_ = s.currentStepId;
    shownStep_ = step;

    QUrl source;
    QObject *model = nullptr;
    if (step) {
        switch (step->kind()) {
        case SetupStepKind::question:
            source = viewUrl("SetupQuestionStepView.qml");
            model = new SetupQuestionStepModel({.cubit = cubit_,
                                                .step = std::static_pointer_cast<const QuestionStep>(step),
                                                .haptics = s_.haptics,
                                                .scheduler = s_.scheduler},
                                               this);
            break;
        case SetupStepKind::textInput:
            source = viewUrl("SetupTextInputView.qml");
            model = new SetupTextInputModel(cubit_, std::static_pointer_cast<const TextInputStep>(step), this);
            break;
        case SetupStepKind::display: {
            auto display = std::static_pointer_cast<const DisplayStep>(step);
            QUrl contentSource;
            QObject *content = makeDisplayContent(display, contentSource);
            source = viewUrl("SetupDisplayStepView.qml");
            model = new SetupDisplayStepModel(cubit_, display, {contentSource, content}, s_.haptics, this);
            break;
        }
        case SetupStepKind::projectedProgress:
            source = viewUrl("SetupProjectedProgressView.qml");
            model = new SetupProjectedProgressModel(
                {.cubit = cubit_,
                 .stepDef = std::static_pointer_cast<const ProjectedProgressStep>(step),
                 .clock = s_.clock,
                 .localeUnitSystem = s_.localeUnitSystem,
                 .rightToLeft = rightToLeftLocale()},
                this);
            break;
        case SetupStepKind::calculating: {
            SetupCalculatingModel::Inputs in;
            in.cubit = cubit_;
            in.services = {.users = s_.users,
                           .plans = s_.plans,
                           .nutrition = s_.nutrition,
                           .equipmentProfiles = s_.equipmentProfiles,
                           .ids = nullptr};
            in.scheduler = s_.scheduler;
            source = viewUrl("SetupCalculatingView.qml");
            model = new SetupCalculatingModel(std::move(in), this);
            break;
        }
        case SetupStepKind::analysisComplete: {
            SetupDisplayContent welcome;
            if (s_.foreign.welcome && s.answers) welcome = s_.foreign.welcome(*s.answers);
            source = viewUrl("SetupAnalysisCompleteView.qml");
            model = new SetupAnalysisCompleteModel(cubit_, welcome, s_.haptics, this);
            break;
        }
        }
    }

    if (newId) {
        transition_ = setupTransitionBetween(previousId_, s.currentStepId);
        // The switch is chosen against the step drawn at the last frame.
        QPointer<SetupPageModel> self(this);
        const QString id = s.currentStepId;
        if (s_.frames) {
            s_.frames->addPostFrameCallback([self, id] {
                if (self) self->previousId_ = id;
            });
        } else {
            previousId_ = id;
        }
    }
    if (model_) retired_.emplace_back(generation_, model_);
    // A view that never reports its end lets at most two models wait.
    while (retired_.size() > 2) {
        retired_.front().second->deleteLater();
        retired_.pop_front();
    }
    source_ = source;
    model_ = model;
    ++generation_;
    Q_EMIT stepChanged();
}

QObject *SetupPageModel::makeDisplayContent(const std::shared_ptr<const DisplayStep> &step, QUrl &source) {
    const SetupState &s = cubit_->state();
    if (!s.answers) return nullptr;
    const SetupViewDescription description = step->builder ? step->builder(*s.answers) : SetupViewDescription{};
    const QString &view = description.view;
    SetupBodyDataInputs body{.cubit = cubit_,
                             .frames = s_.frames,
                             .healthKit = s_.healthKit,
                             .progress = s_.progress,
                             .haptics = s_.haptics,
                             .scheduler = s_.scheduler,
                             .clock = s_.clock,
                             .localeUnitSystem = s_.localeUnitSystem};
    auto response = [&](SetupResponseModel::Kind kind) -> QObject * {
        source = viewUrl("SetupResponseView.qml");
        return new SetupResponseModel(kind, *s.answers);
    };
    if (view == QLatin1String(setup_views::kPrevAttemptsResponse)) return response(SetupResponseModel::Kind::prevAttempts);
    if (view == QLatin1String(setup_views::kInactionCostResponse)) return response(SetupResponseModel::Kind::inactionCost);
    if (view == QLatin1String(setup_views::kEquipmentFlexibility))
        return response(SetupResponseModel::Kind::equipmentFlexibility);
    if (view == QLatin1String(setup_views::kPrimingYesNo)) {
        source = viewUrl("SetupPrimingView.qml");
        return new SetupPrimingModel(cubit_, description.parameters, s_.haptics);
    }
    if (view == QLatin1String(setup_views::kBirthDatePicker)) {
        source = viewUrl("SetupBirthDateView.qml");
        return new SetupBirthDateModel(body);
    }
    if (view == QLatin1String(setup_views::kHeightPicker)) {
        source = viewUrl("SetupHeightView.qml");
        return new SetupHeightModel(body);
    }
    if (view == QLatin1String(setup_views::kWeightPicker)) {
        source = viewUrl("SetupWeightView.qml");
        return new SetupWeightModel(SetupWeightModel::Mode::current, body);
    }
    if (view == QLatin1String(setup_views::kTargetWeightPicker)) {
        source = viewUrl("SetupWeightView.qml");
        return new SetupWeightModel(SetupWeightModel::Mode::target, body);
    }
    if (view == QLatin1String(setup_views::kHealthPermissions)) {
        if (s_.foreign.healthCard) {
            QPointer<SetupCubit> cubit = cubit_;
            const UnitSystem unit = s_.localeUnitSystem.value_or(returnDefaultUnitSystem());
            SetupDisplayContent card =
                s_.foreign.healthCard([cubit, unit](bool granted, TrackedValuePtr weight, TrackedValuePtr height) {
                    if (cubit) applySetupHealthReport(*cubit, granted, std::move(weight), std::move(height), unit);
                });
            source = card.source;
            return card.model;
        }
        source = viewUrl("SetupHealthPermissionView.qml");
        return new SetupHealthPermissionModel(body);
    }
    if (view == QLatin1String(setup_views::kReviewRequest) && s_.foreign.reviewRequest) {
        SetupDisplayContent review = s_.foreign.reviewRequest(description.parameters);
        source = review.source;
        return review.model;
    }
    return nullptr;  // a view the page does not know shows nothing
}

void SetupPageModel::releaseStep(int generation) {
    for (auto it = retired_.begin(); it != retired_.end(); ++it) {
        if (it->first != generation) continue;
        it->second->deleteLater();
        retired_.erase(it);
        return;
    }
}

}  // namespace korvella

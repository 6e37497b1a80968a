#include "features/assistant/view/feed/input/custom/magical_signature_painter.h"

#include "core/clock.h"
#include "core/random_source.h"
#include "ui/signature/signature_controller.h"

#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace korvella {

namespace {

const QColor kGold = QColor::fromRgbF(1.0f, 0.843f, 0.0f);
constexpr double kGlowSigma = 3.0;
// The glow sprite is drawn for this glow radius and scaled to each spark's.
constexpr double kSpriteGlowRadius = 6.0;

QColor goldAt(double opacity) {
    QColor c = kGold;
    c.setAlpha(sparks::alphaOf(opacity));
    return c;
}

// A white disc of kSpriteGlowRadius blurred with kGlowSigma (the alpha
// carries the shape; the painter tints it).
QImage blurredDisc() {
    const int margin = int(std::ceil(3 * kGlowSigma));
    const int side = 2 * (int(kSpriteGlowRadius) + margin);
    QImage disc(side, side, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    {
        QPainter p(&disc);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        p.drawEllipse(QPointF(side / 2.0, side / 2.0), kSpriteGlowRadius, kSpriteGlowRadius);
    }
    std::vector<double> kernel(std::size_t(2 * margin + 1));
    double sum = 0;
    for (int i = -margin; i <= margin; ++i) {
        kernel[std::size_t(i + margin)] = std::exp(-(i * i) / (2 * kGlowSigma * kGlowSigma));
        sum += kernel[std::size_t(i + margin)];
    }
    for (double &k : kernel) k /= sum;
    auto pass = [&](const QImage &in, bool horizontal) {
        QImage out(in.size(), in.format());
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                double a = 0, r = 0, g = 0, b = 0;
                for (int i = -margin; i <= margin; ++i) {
                    const int sx = horizontal ? x + i : x, sy = horizontal ? y : y + i;
                    if (sx < 0 || sy < 0 || sx >= side || sy >= side) continue;
                    const QRgb px = in.pixel(sx, sy);
                    const double k = kernel[std::size_t(i + margin)];
                    a += k * qAlpha(px);
                    r += k * qRed(px);
                    g += k * qGreen(px);
                    b += k * qBlue(px);
                }
                out.setPixel(x, y, qRgba(int(std::lround(r)), int(std::lround(g)), int(std::lround(b)),
                                         int(std::lround(a))));
            }
        }
        return out;
    };
    return pass(pass(disc, true), false);
}

const QImage &glowSprite() {
    static const QImage sprite = blurredDisc();
    return sprite;
}

}  // namespace

namespace sparks {

void advance(Particle &p) {
    p.position += p.velocity;
    p.velocity *= 0.98;
    p.life -= 0.02;
    p.size *= 0.99;
}

int alphaOf(double opacity) { return int(std::lround(255.0 * std::clamp(opacity, 0.0, 1.0))); }

QColor coreColor(const Particle &p) { return goldAt(p.life * 0.8); }
QColor glowColor(const Particle &p) { return goldAt(p.life * 0.3); }

std::pair<double, double> highlightSpan(double v) { return {-2.0 * v, 2.0 - 2.0 * v}; }

}  // namespace sparks

namespace {

const SignatureSparkServices &checked(const SignatureSparkServices &s) {
    if (!s.clock || !s.scheduler || !s.frames)
        throw std::invalid_argument("the signature pad needs a clock, a scheduler and a frame scheduler");
    return s;
}

}  // namespace

MagicalSignaturePainter::MagicalSignaturePainter(SignatureController &controller, std::function<void()> onStrokeStart,
                                                 SignatureSparkServices services, QObject *parent)
    : QObject(parent),
      controller_(&controller),
      onStrokeStart_(std::move(onStrokeStart)),
      services_(checked(services)),
      delays_(*services_.scheduler),
      ticker_(delays_, *services_.frames, [this] { return frame(); }) {
    if (!services_.random) {
        ownRandom_ = std::make_unique<EntropyRandomSource>();
        services_.random = ownRandom_.get();
    }
    startedAt_ = services_.clock->nowMs();
    auto previousStart = previousStart_ = std::make_shared<SignatureController::Callback>();
    auto previousMove = previousMove_ = std::make_shared<SignatureController::Callback>();
    auto previousEnd = previousEnd_ = std::make_shared<SignatureController::Callback>();
    *previousStart = controller.setOnDrawStart([this, previousStart] {
        if (*previousStart) (*previousStart)();
        if (onStrokeStart_) onStrokeStart_();
        drawing_ = true;
    });
    *previousMove = controller.setOnDrawMove([this, previousMove] {
        if (*previousMove) (*previousMove)();
        if (drawing_) spawn();
    });
    *previousEnd = controller.setOnDrawEnd([this, previousEnd] {
        if (*previousEnd) (*previousEnd)();
        drawing_ = false;
    });
    ticker_.start();
}

MagicalSignaturePainter::~MagicalSignaturePainter() {
    // The controller may outlive the pad: it gets its earlier callbacks back.
    if (!controller_) return;
    controller_->setOnDrawStart(*previousStart_);
    controller_->setOnDrawMove(*previousMove_);
    controller_->setOnDrawEnd(*previousEnd_);
}

void MagicalSignaturePainter::spawn() {
    const SignaturePoint *last = controller_ ? controller_->lastPoint() : nullptr;
    if (!last || (last->kind != SignaturePoint::Kind::tap && last->kind != SignaturePoint::Kind::move)) return;
    RandomSource &random = *services_.random;
    for (int i = 0; i < sparks::kPerMove; ++i) {
        Particle p;
        p.position = last->position;
        const double vx = random.nextDouble() * 2.0 - 1.0;
        const double vy = random.nextDouble() * 2.0 - 1.0;
        p.velocity = QPointF(vx, vy);
        p.size = 2.0 + 4.0 * random.nextDouble();
        particles_.push_back(p);
    }
    while (particles_.size() > sparks::kMaxSparks) particles_.pop_front();
}

void MagicalSignaturePainter::updateParticles() {
    for (Particle &p : particles_) sparks::advance(p);
    std::erase_if(particles_, [](const Particle &p) { return p.life <= 0; });
}

bool MagicalSignaturePainter::frame() {
    updateParticles();
    const qint64 ms = services_.clock->nowMs() - startedAt_;
    highlight_ = double(ms % sparks::kHighlightPeriodMs) / sparks::kHighlightPeriodMs;
    Q_EMIT frameChanged();
    return true;  // for as long as the pad is shown
}

ParticlePainter::ParticlePainter(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setFillColor(Qt::transparent);
}

void ParticlePainter::setSource(MagicalSignaturePainter *source) {
    if (source_ == source) return;
    if (repaint_) disconnect(repaint_);
    source_ = source;
    if (source_) repaint_ = connect(source_, &MagicalSignaturePainter::frameChanged, this, [this] { update(); });
    update();
    Q_EMIT sourceChanged();
}

void ParticlePainter::paintParticles(QPainter &painter, const std::deque<Particle> &particles) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    const QImage &sprite = glowSprite();
    const double spriteHalf = sprite.width() / 2.0;
    for (const Particle &p : particles) {
        painter.setOpacity(1.0);
        painter.setBrush(sparks::coreColor(p));
        painter.drawEllipse(p.position, p.size, p.size);
        const double scale = 1.5 * p.size / kSpriteGlowRadius;
        painter.setOpacity(sparks::glowColor(p).alphaF());
        const double half = spriteHalf * scale;
        painter.drawImage(QRectF(p.position.x() - half, p.position.y() - half, 2 * half, 2 * half), sprite);
    }
    painter.setOpacity(1.0);
}

void ParticlePainter::paint(QPainter *painter) {
    if (source_) paintParticles(*painter, source_->particles());
}

}  // namespace korvella

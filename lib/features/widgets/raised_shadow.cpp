#include "raised_shadow.h"

#include <QQmlEngine>
#include <algorithm>
#include <cmath>

namespace raised_shadow {
namespace {
// Material elevation 2: offset down, blur and growth in logical pixels, and the shade's opacity; drawn in this
// order, each over the one before.
struct Layer {
    double offsetY, blur, grow, alpha;
};
constexpr Layer kLayers[] = {{1, 5, 0, 0.2}, {2, 2, 0, 0.14}, {3, 1, -2, 0.12}};
constexpr double kCardRadius = 2;
constexpr double kSpread = 0.025;
// Largest card side served: a bigger one is a mistaken id, not a card.
constexpr double kMaxSide = 4096;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double smoothstep(double edge, double x) { // from 0 to edge
    if (edge <= 0) return x >= edge ? 1 : 0;
    const double t = clamp01(x / edge);
    return t * t * (3 - 2 * t);
}

// One shadow's rectangle (card coordinates) and its edge ramps, as fractions of its width and height.
struct Glow {
    double x, y, width, height, rampX, rampY, alpha;

    Glow(const Layer &layer, QSizeF card) : alpha(layer.alpha) {
        const double glow = layer.blur / 2;
        const double boxWidth = card.width() + 2 * layer.grow;
        const double boxHeight = card.height() + 2 * layer.grow;
        const double corner =
            std::max(0.0, std::min(layer.blur + kCardRadius, std::min(boxWidth, boxHeight) / 2 + glow));
        x = -layer.grow - glow - corner;
        y = layer.offsetY - layer.grow - glow - corner;
        width = boxWidth + 2 * glow + 2 * corner;
        height = boxHeight + 2 * glow + 2 * corner;
        rampX = width > 0 ? (0.9025 * glow + 2 * corner) / width : 0;
        rampY = height > 0 ? rampX * (width / height) : 0;
    }

    // The shade's opacity at a point.
    double at(double px, double py) const {
        if (width <= 0 || height <= 0) return 0;
        const double u = (px - x) / width;
        const double v = (py - y) / height;
        const double edge = smoothstep(rampX, 0.5 - std::abs(0.5 - u)) * smoothstep(rampY, 0.5 - std::abs(0.5 - v));
        const double spread = clamp01((edge - kSpread) / (1 - 2 * kSpread));
        return alpha * spread * spread;
    }
};
} // namespace

QImage image(QSizeF card, qreal devicePixelRatio) {
    if (card.isEmpty() || devicePixelRatio <= 0) return {};
    const double dpr = devicePixelRatio;
    const int w = int(std::ceil((card.width() + 2 * margin) * dpr));
    const int h = int(std::ceil((card.height() + 2 * margin) * dpr));
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    std::vector<Glow> glows;
    for (const Layer &layer : kLayers) glows.emplace_back(layer, card);
    for (int row = 0; row < h; ++row) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(row));
        const double py = (row + 0.5) / dpr - margin;
        for (int column = 0; column < w; ++column) {
            const double px = (column + 0.5) / dpr - margin;
            // Black shades over each other: what shows through is the product of what each lets through.
            double through = 1;
            for (const Glow &glow : glows) through *= 1 - glow.at(px, py);
            line[column] = qRgba(0, 0, 0, int(std::lround((1 - through) * 255)));
        }
    }
    return out;
}

QString id(QSizeF card, qreal devicePixelRatio) {
    return QStringLiteral("%1x%2@%3").arg(card.width()).arg(card.height()).arg(devicePixelRatio);
}

bool parseId(const QString &id, QSizeF *card, qreal *devicePixelRatio) {
    const qsizetype at = id.indexOf(u'@');
    const qsizetype by = id.indexOf(u'x');
    if (at < 0 || by < 0 || by > at) return false;
    bool okW = false, okH = false, okR = false;
    const double w = id.left(by).toDouble(&okW);
    const double h = id.mid(by + 1, at - by - 1).toDouble(&okH);
    const double r = id.mid(at + 1).toDouble(&okR);
    if (!okW || !okH || !okR) return false;
    if (!(w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && r > 0 && r <= 8)) return false;
    *card = QSizeF(w, h);
    *devicePixelRatio = r;
    return true;
}

QImage Provider::requestImage(const QString &id, QSize *size, const QSize &) {
    QSizeF card;
    qreal ratio = 1;
    QImage out = parseId(id, &card, &ratio) ? image(card, ratio) : QImage();
    if (size) *size = out.size();
    return out;
}

void install(QQmlEngine &engine) {
    const QString name = QStringLiteral("raisedshadow");
    if (!engine.imageProvider(name)) engine.addImageProvider(name, new Provider);
}
} // namespace raised_shadow

#pragma once
// The three shadows the Material style draws under a surface of elevation 2, painted once per card size into
// one image. A grid of cards then draws its shadows from one shared texture, one image item per card, instead
// of three shader items per card: a full grid is built, drawn and torn down in a fraction of the time.
//
// Each shadow is the style's glow: a rectangle whose edges fade as smoothstep(distance to the edge / ramp),
// squared after a small spread, with the offset, blur and growth the style gives the elevation.

#include <QImage>
#include <QQuickImageProvider>
#include <QSizeF>

#include "app_export.h"

class QQmlEngine;

namespace raised_shadow {
// How far the image reaches past the card on every side, in logical pixels (the widest shadow reaches 10).
inline constexpr int margin = 12;

// The shadows under a card of `card` logical pixels, premultiplied, for a screen of `devicePixelRatio`: the
// image spans the card and `margin` around it, its pixels sampled at their centres as the style's shader does.
APP_EXPORT QImage image(QSizeF card, qreal devicePixelRatio);

// The provider's id for a card, "WxH@ratio", and its reading; false for a malformed id or an empty card.
APP_EXPORT QString id(QSizeF card, qreal devicePixelRatio);
APP_EXPORT bool parseId(const QString &id, QSizeF *card, qreal *devicePixelRatio);

// Serves "image://raisedshadow/<id>".
class APP_EXPORT Provider : public QQuickImageProvider {
public:
    Provider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

void install(QQmlEngine &engine);
} // namespace raised_shadow

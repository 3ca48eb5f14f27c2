/*
 * Joins the colour schemes, the fonts and the fixed sizes into one object that C++ and QML share.
 * Colour properties go through color(), which looks up the role in the current scheme or blends it
 * while a change runs, and they share the signal colorsChanged. Sizes and fonts are constants
 * without a signal. At start-up follow() ties the object to a store, after which the store's
 * signal drives setIsDark(). Button styles are plain values worked out per call from a colour and
 * options, so a style already handed out does not change with the scheme.
 */
#pragma once
// The look of every screen: the colours of the light or dark scheme, following the application store's dark flag, with
// a 200 ms interpolation between the schemes; and the styles of buttons, navigation bars, list tiles and
// the app bar. QML reads it as the singleton `Theme` (Theme.primary, Theme.surface, ...).

#include <QColor>
#include <QMarginsF>
#include <QObject>
#include <QQmlEngine>
#include <QVariantAnimation>
#include <QVariantMap>
#include <array>
#include <optional>

#include "app_export.h"
#include "app_fonts.h"
#include "color_schemes.h"


// What a caller may ask of buttonStyle(). An unset size flag counts the same as false; an unset
// borderColor means no border at all.
struct APP_EXPORT ButtonStyleOptions {
    std::optional<QColor> borderColor;
    std::optional<bool> isLarge;
    // Makes the background transparent. It adds no border by itself: without borderColor the
    // border width stays 0, and the passed colour is then not used in the style.
    bool isOutlined = false;
    std::optional<bool> isSmall;
    std::optional<bool> isWide;
    // Used only if none of isSmall, isLarge and isWide is true; otherwise the padding of that size
    // replaces it.
    std::optional<QMarginsF> pad;
};

// A filled button's look: elevation 0, rounded rectangle of radius 4.
struct APP_EXPORT ButtonStyleModel {
    // A gadget is a value type without signals: QML gets a copy and can read its properties, but
    // hears nothing of later changes. A binding that calls buttonStyle() with a theme colour runs
    // again because that colour notifies.
    Q_GADGET
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor borderColor MEMBER borderColor)
    Q_PROPERTY(double borderWidth MEMBER borderWidth)
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(double elevation MEMBER elevation)
    Q_PROPERTY(double leftPadding READ leftPadding)
    Q_PROPERTY(double topPadding READ topPadding)
    Q_PROPERTY(double rightPadding READ rightPadding)
    Q_PROPERTY(double bottomPadding READ bottomPadding)
public:
    QColor background;
    QColor borderColor;
    // buttonStyle() sets 1 when a border colour was given and 0 otherwise; in the second case
    // borderColor repeats the background.
    double borderWidth = 0;
    // A value of its own, not taken from Theme::cornerRadius(). To keep buttons and list tiles
    // alike, change both.
    double radius = 4;
    double elevation = 0;
    // Not a property itself; QML reads it through the four getters below, one number per side.
    QMarginsF padding;

    double leftPadding() const { return padding.left(); }
    double topPadding() const { return padding.top(); }
    double rightPadding() const { return padding.right(); }
    double bottomPadding() const { return padding.bottom(); }
};

// A single shared object whose colours are computed on each read and never cached. Every property
// that depends on the scheme has to name colorsChanged as its signal, or its bindings would keep
// the old colour after a change.
class APP_EXPORT Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ isDark WRITE setIsDark NOTIFY isDarkChanged)
    Q_PROPERTY(int animationDuration READ animationDuration WRITE setAnimationDuration NOTIFY animationDurationChanged)
    Q_PROPERTY(QColor primary READ primary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY colorsChanged)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSecondary READ onSecondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSecondaryContainer READ onSecondaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onTertiary READ onTertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor tertiaryContainer READ tertiaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onTertiaryContainer READ onTertiaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor error READ error NOTIFY colorsChanged)
    Q_PROPERTY(QColor onError READ onError NOTIFY colorsChanged)
    Q_PROPERTY(QColor errorContainer READ errorContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onErrorContainer READ onErrorContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceBright READ surfaceBright NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceDim READ surfaceDim NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerLowest READ surfaceContainerLowest NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerLow READ surfaceContainerLow NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainer READ surfaceContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerHigh READ surfaceContainerHigh NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerHighest READ surfaceContainerHighest NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor outline READ outline NOTIFY colorsChanged)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY colorsChanged)
    Q_PROPERTY(QColor scrim READ scrim NOTIFY colorsChanged)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor onInverseSurface READ onInverseSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor inversePrimary READ inversePrimary NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceTint READ surfaceTint NOTIFY colorsChanged)
    // Texts and icons in the brand or error colour drawn on a surface take these; the fills keep primary, ...
    Q_PROPERTY(QColor primaryText READ primaryText NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY colorsChanged)
    Q_PROPERTY(QColor tertiaryText READ tertiaryText NOTIFY colorsChanged)
    Q_PROPERTY(QColor errorText READ errorText NOTIFY colorsChanged)

    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    // The icon font and whether it could be loaded; without it icons are drawn with symbols of the text font.
    Q_PROPERTY(QString iconFontFamily READ iconFontFamily CONSTANT)
    Q_PROPERTY(bool hasIconFont READ hasIconFont CONSTANT)

    // Filled buttons of the theme.
    Q_PROPERTY(double filledButtonRadius READ cornerRadius CONSTANT)
    Q_PROPERTY(double filledButtonHorizontalPadding READ filledButtonHorizontalPadding CONSTANT)
    Q_PROPERTY(double filledButtonVerticalPadding READ filledButtonVerticalPadding CONSTANT)

    // Navigation bar.
    Q_PROPERTY(QColor navigationBarBackground READ surface NOTIFY colorsChanged)
    Q_PROPERTY(QColor navigationBarShadow READ shadow NOTIFY colorsChanged)
    Q_PROPERTY(QColor navigationBarSurfaceTint READ navigationBarSurfaceTint NOTIFY colorsChanged)
    Q_PROPERTY(QColor navigationBarIndicator READ navigationBarIndicator NOTIFY colorsChanged)
    Q_PROPERTY(double navigationBarIconSize READ navigationBarIconSize CONSTANT)
    Q_PROPERTY(double navigationBarLabelSize READ navigationBarLabelSize CONSTANT)
    Q_PROPERTY(QColor navigationBarLabelSelected READ primaryText NOTIFY colorsChanged)
    Q_PROPERTY(QColor navigationBarLabelDisabled READ navigationBarLabelDisabled CONSTANT)
    Q_PROPERTY(QColor navigationBarLabel READ onSurface NOTIFY colorsChanged)
    Q_PROPERTY(double navigationBarLabelSelectedSpacing READ navigationBarLabelSelectedSpacing CONSTANT)
    Q_PROPERTY(double navigationBarLabelSpacing READ navigationBarLabelSpacing CONSTANT)

    // List tiles: no content padding, title centred vertically.
    Q_PROPERTY(double listTileRadius READ cornerRadius CONSTANT)
    Q_PROPERTY(QColor listTileBorder READ surfaceContainerHighest NOTIFY colorsChanged)
    Q_PROPERTY(QColor listTileColor READ surfaceBright NOTIFY colorsChanged)
    Q_PROPERTY(double listTileMinLeadingWidth READ listTileMinLeadingWidth CONSTANT)
    // Visual density steps wider and taller than standard (4 logical pixels each).
    Q_PROPERTY(int listTileDensity READ listTileDensity CONSTANT)

    // App bar: title centred.
    Q_PROPERTY(QColor appBarTitle READ primaryText NOTIFY colorsChanged)
    Q_PROPERTY(double appBarTitleSize READ appBarTitleSize CONSTANT)
    Q_PROPERTY(int appBarTitleWeight READ appBarTitleWeight CONSTANT)
    Q_PROPERTY(QColor statusBarColor READ onPrimary NOTIFY colorsChanged)

public:
    static Theme *instance();
    // Needed because the constructor is private: the QML engine gets the object through this
    // function. It returns the same object as instance() and uses neither argument.
    static Theme *create(QQmlEngine *, QJSEngine *);

    // Already tells the new scheme while the colours are still on their way to it.
    bool isDark() const { return m_isDark; }
    // Starts the change to the other scheme, interpolated over `animationDuration` milliseconds.
    void setIsDark(bool dark);
    // Follows a store's dark-theme flag (`isDark`, `isDarkChanged`) from now on; takes its current value
    // without animation. Start-up wires the application store here.
    template <typename Store>
    void follow(Store *store) {
        // A null store changes nothing: the present scheme and any earlier connection stay.
        if (!store) return;
        // Drops an earlier connection to this same store, so following it twice does not call
        // setIsDark() twice per change.
        disconnect(store, &Store::isDarkChanged, this, nullptr);
        // Takes the value before connecting, so the first screen comes up in the right scheme
        // instead of fading into it.
        showAtOnce(store->isDark());
        // With `this` as context the connection ends when either object goes. The flag is read
        // from the store at that moment, so the signal's own arguments do not matter.
        connect(store, &Store::isDarkChanged, this, [this, store] { setIsDark(store->isDark()); });
    }

    // In milliseconds; 0 makes setIsDark() switch at once. A new value applies from the next
    // change, as a running one keeps its duration.
    int animationDuration() const { return m_animationDuration; }
    void setAnimationDuration(int ms);

    // The colour shown now (in between the schemes while the change runs).
    QColor color(ColorRole role) const;
    // The scheme in force, or being changed to.
    const ColorScheme &scheme() const { return m_isDark ? ColorScheme::darkScheme() : ColorScheme::light(); }

    // Primary and onPrimary have the same values in both schemes, so a scheme change does not show
    // in them. The same holds for the secondary, tertiary and error fills and their on-colours,
    // but not for the containers.
    QColor primary() const { return color(ColorRole::primary); }
    QColor onPrimary() const { return color(ColorRole::onPrimary); }
    QColor primaryContainer() const { return color(ColorRole::primaryContainer); }
    QColor onPrimaryContainer() const { return color(ColorRole::onPrimaryContainer); }
    QColor secondary() const { return color(ColorRole::secondary); }
    QColor onSecondary() const { return color(ColorRole::onSecondary); }
    QColor secondaryContainer() const { return color(ColorRole::secondaryContainer); }
    QColor onSecondaryContainer() const { return color(ColorRole::onSecondaryContainer); }
    QColor tertiary() const { return color(ColorRole::tertiary); }
    QColor onTertiary() const { return color(ColorRole::onTertiary); }
    QColor tertiaryContainer() const { return color(ColorRole::tertiaryContainer); }
    QColor onTertiaryContainer() const { return color(ColorRole::onTertiaryContainer); }
    QColor error() const { return color(ColorRole::error); }
    QColor onError() const { return color(ColorRole::onError); }
    QColor errorContainer() const { return color(ColorRole::errorContainer); }
    QColor onErrorContainer() const { return color(ColorRole::onErrorContainer); }
    QColor surface() const { return color(ColorRole::surface); }
    QColor onSurface() const { return color(ColorRole::onSurface); }
    // Neither scheme gives this role a value, so it equals surface. List tiles take their colour
    // from it and therefore look like the page behind them until a scheme sets it. surfaceDim,
    // surfaceContainerLow and surfaceContainer are in the same position.
    QColor surfaceBright() const { return color(ColorRole::surfaceBright); }
    QColor surfaceDim() const { return color(ColorRole::surfaceDim); }
    // White in the light scheme; the dark one gives no value, so there it is the surface colour.
    QColor surfaceContainerLowest() const { return color(ColorRole::surfaceContainerLowest); }
    QColor surfaceContainerLow() const { return color(ColorRole::surfaceContainerLow); }
    QColor surfaceContainer() const { return color(ColorRole::surfaceContainer); }
    QColor surfaceContainerHigh() const { return color(ColorRole::surfaceContainerHigh); }
    QColor surfaceContainerHighest() const { return color(ColorRole::surfaceContainerHighest); }
    QColor onSurfaceVariant() const { return color(ColorRole::onSurfaceVariant); }
    QColor outline() const { return color(ColorRole::outline); }
    QColor outlineVariant() const { return color(ColorRole::outlineVariant); }
    // Shadow and scrim are opaque black in both schemes; any transparency has to come from whoever
    // draws them.
    QColor shadow() const { return color(ColorRole::shadow); }
    QColor scrim() const { return color(ColorRole::scrim); }
    QColor inverseSurface() const { return color(ColorRole::inverseSurface); }
    QColor onInverseSurface() const { return color(ColorRole::onInverseSurface); }
    QColor inversePrimary() const { return color(ColorRole::inversePrimary); }
    QColor surfaceTint() const { return color(ColorRole::surfaceTint); }
    // In the dark scheme this is the primary fill itself, in the light one a darker tone,
    // 0xFF855400. The app bar title and the selected navigation label read it too, so a change
    // here reaches them.
    QColor primaryText() const { return color(ColorRole::primaryText); }
    QColor secondaryText() const { return color(ColorRole::secondaryText); }
    QColor tertiaryText() const { return color(ColorRole::tertiaryText); }
    // The reverse of the brand texts: equal to the error fill in the light scheme, and a lighter
    // tone, 0xFFFFB4AB, in the dark one.
    QColor errorText() const { return color(ColorRole::errorText); }

    QString fontFamily() const { return QStringLiteral("OpenSans"); }
    QString iconFontFamily() const { return app_fonts::iconFamily(); }
    // False until app_fonts::load() has run. The property is CONSTANT and has no signal, so a
    // binding read before that would not learn of the font later; load the fonts before the first
    // QML is created.
    bool hasIconFont() const { return app_fonts::hasIconFont(); }
    // Serves both filledButtonRadius and listTileRadius, so changing it moves the two together.
    double cornerRadius() const { return 4; }
    double filledButtonHorizontalPadding() const { return 5; }
    // Together with the horizontal value this is for QML that draws a filled button itself;
    // buttonStyle() has its own paddings and does not read them.
    double filledButtonVerticalPadding() const { return 20; }
    // This tint and the indicator are theme colours with their alpha replaced, 0.4 of surface and
    // 0.1 of primary. They follow the scheme and therefore notify.
    QColor navigationBarSurfaceTint() const;
    QColor navigationBarIndicator() const;
    double navigationBarIconSize() const { return 23; }
    double navigationBarLabelSize() const { return 10; }
    // Black with alpha 0x1F, 31 of 255 or about 12 percent. It is the same in both schemes, which
    // is why its property can be CONSTANT.
    QColor navigationBarLabelDisabled() const { return QColor::fromRgba(0x1F000000); }
    double navigationBarLabelSelectedSpacing() const { return 1.1; }
    double navigationBarLabelSpacing() const { return 0.8; }
    double listTileMinLeadingWidth() const { return 10; }
    // Three steps of 4 logical pixels make a tile 12 wider and 12 taller than standard.
    int listTileDensity() const { return 3; }
    double appBarTitleSize() const { return 20; }
    int appBarTitleWeight() const { return 400; }

    // What a text on a fill that is not one of the scheme's own (a grey, a server's colour, a fill that
    // changes with a state) is drawn in: white or a near-black, whichever reads better on it.
    Q_INVOKABLE QColor textOn(const QColor &fill) const;

    // For C++; static, as it reads nothing of the theme. Without options the fill is `color`,
    // there is no border, and the padding is 5 left and right, 10 top and bottom, the same as for
    // isSmall.
    static ButtonStyleModel buttonStyle(const QColor &color, const ButtonStyleOptions &options = {});
    // QML: Theme.buttonStyle(color, { isSmall: true, borderColor: "red", pad: { horizontal: 8, vertical: 4 } }).
    // `pad` also takes left, top, right and bottom.
    Q_INVOKABLE ButtonStyleModel buttonStyle(const QColor &color, const QVariantMap &options) const;

signals:
    // Sent once per change, at its start, when the colours shown may still be the old ones.
    void isDarkChanged();
    // Sent at the start of a change and again on each animation tick, so code connected to it
    // should be cheap.
    void colorsChanged();
    void animationDurationChanged();

private:
    // Private, so that instance() remains the way to get a Theme and no second one with a state of
    // its own can appear.
    explicit Theme(QObject *parent = nullptr);
    void showAtOnce(bool dark);

    // Names the scheme being changed to, not the one still visible; scheme() relies on this.
    bool m_isDark = false;
    int m_animationDuration = 200;
    // The colours shown when the last change began, indexed by ColorRole. Read only while
    // m_progress is below 1.
    std::array<QRgb, size_t(ColorRole::count)> m_from{};
    // 0 shows m_from, 1 the target scheme. Starting at 1 shows the light scheme from the first
    // read, with no blending.
    double m_progress = 1.0;
    // Runs from 0 to 1 and drives m_progress; setIsDark() stops it before each new change, so two
    // changes never overlap.
    QVariantAnimation m_animation;
};

// Four named colours some screens use.
class APP_EXPORT ColorConstants : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor emerald READ emerald CONSTANT)
    Q_PROPERTY(QColor carnation READ carnation CONSTANT)
    Q_PROPERTY(QColor flamingo READ flamingo CONSTANT)
    Q_PROPERTY(QColor azure READ azure CONSTANT)
public:
    // One object for C++ and QML, made on first use, in the same way as Theme.
    static ColorConstants *instance();
    static ColorConstants *create(QQmlEngine *, QJSEngine *);

    // These four do not depend on the scheme, so unlike the theme's colours they need no signal.
    QColor emerald() const { return QColor::fromRgba(0xFF51CF67); }
    QColor carnation() const { return QColor::fromRgba(0xFFFB5E5D); }
    QColor flamingo() const { return QColor::fromRgba(0xFFF16A26); }
    QColor azure() const { return QColor::fromRgba(0xFF1383F1); }

private:
    using QObject::QObject;
};

// The theme's two schemes, the animated change between them following the application store, the button
// styles, and a sample screen drawn in the light and the dark theme.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "app_viewmodel.h"
#include "layout_rules.h"
#include "theme.h"

namespace {

// Compares colours as packed 0xAARRGGBB values. QColor's own equality also looks at the colour
// model and at 16-bit channels, so two colours that show alike could count as different.
QRgb rgba(const QColor &c) { return c.rgba(); }

// Switches without animation, whatever the test before left.
void showScheme(bool dark) {
    Theme *theme = Theme::instance();
    // The duration belongs to the one Theme that all tests share, so it is put back after the
    // switch. It has to be 0 at the moment setIsDark runs.
    const int duration = theme->animationDuration();
    theme->setAnimationDuration(0);
    theme->setIsDark(dark);
    theme->setAnimationDuration(duration);
}

// Takes the ends in either order and leaves both out, so a colour that sits at one of the schemes
// does not count as being in between.
bool between(int a, int b, int x) { return (x > std::min(a, b) && x < std::max(a, b)); }

} // namespace

// The tests work on the shared Theme instance, so scheme, running animation and duration would
// carry over from one to the next. cleanup() restores the light scheme and 200 ms, and tests such
// as changeIsInterpolated rely on starting there.
class TestTheme : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and data row, also when a check has returned early.
    // reversalMidwayDoesNotJump, for one, leaves a ten-second animation running.
    void cleanup() {
        showScheme(false);
        Theme::instance()->setAnimationDuration(200);
    }

    void schemes_data() {
        QTest::addColumn<int>("role");
        QTest::addColumn<quint32>("light");
        QTest::addColumn<quint32>("dark");
        // The values streamed into a row must have the exact types of its columns, so the role is
        // passed as int, and the parameters make the colours quint32.
        auto row = [](const char *name, ColorRole role, quint32 light, quint32 dark) {
            QTest::newRow(name) << int(role) << light << dark;
        };
        row("primary", ColorRole::primary, 0xFFF9A216, 0xFFF9A216);
        row("secondary", ColorRole::secondary, 0xFF51B2FF, 0xFF51B2FF);
        row("tertiary", ColorRole::tertiary, 0xFF66CC99, 0xFF66CC99);
        row("primaryContainer", ColorRole::primaryContainer, 0xFFFFDDB7, 0xFF653E00);
        row("secondaryContainer", ColorRole::secondaryContainer, 0xFFFCDDBC, 0xFF005234);
        row("onError", ColorRole::onError, 0xFFFFFFFF, 0xFFFFFFFF);
        row("surface", ColorRole::surface, 0xFFFFFBFF, 0xFF050505);
        row("onSurface", ColorRole::onSurface, 0xFF1F1B16, 0xFFEBE1D9);
        row("surfaceContainerLowest", ColorRole::surfaceContainerLowest, 0xFFFFFFFF, 0xFF050505);
        row("surfaceContainerHigh", ColorRole::surfaceContainerHigh, 0xFFFFFFFF, 0xFF000000);
        row("surfaceContainerHighest", ColorRole::surfaceContainerHighest, 0xFFF2F2F2, 0xFF202020);
        // This role and surfaceContainer carry no colour of their own to tell them apart: both
        // must equal surface in each scheme.
        row("surfaceBright takes surface", ColorRole::surfaceBright, 0xFFFFFBFF, 0xFF050505);
        row("surfaceContainer takes surface", ColorRole::surfaceContainer, 0xFFFFFBFF, 0xFF050505);
        row("inversePrimary", ColorRole::inversePrimary, 0xFFFFB95D, 0xFF855300);
        row("surfaceTint", ColorRole::surfaceTint, 0xFF855400, 0xFFFFB95E);
    }
    void schemes() {
        QFETCH(int, role);
        QFETCH(quint32, light);
        QFETCH(quint32, dark);
        QCOMPARE(ColorScheme::light().colors[size_t(role)], QRgb(light));
        QCOMPARE(ColorScheme::darkScheme().colors[size_t(role)], QRgb(dark));
        // The scheme tables were checked directly above; from here on the same values must come
        // out of the Theme after a switch in each direction.
        showScheme(true);
        QCOMPARE(rgba(Theme::instance()->color(ColorRole(role))), QRgb(dark));
        showScheme(false);
        QCOMPARE(rgba(Theme::instance()->color(ColorRole(role))), QRgb(light));
    }

    // Every text colour the theme offers, on every background it offers that text for, in both schemes.
    void textsReadOnTheirBackgrounds_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("background");
        using R = ColorRole;
        // Pairs hold a text colour made for one background. The plain text roles further down have
        // to read on all the listed surfaces, so they are crossed with them and not paired.
        struct Pair { const char *name; R text; R background; };
        const Pair pairs[] = {
            {"onPrimary on primary", R::onPrimary, R::primary},
            {"onSecondary on secondary", R::onSecondary, R::secondary},
            {"onTertiary on tertiary", R::onTertiary, R::tertiary},
            {"onError on error", R::onError, R::error},
            {"onPrimaryContainer on primaryContainer", R::onPrimaryContainer, R::primaryContainer},
            {"onSecondaryContainer on secondaryContainer", R::onSecondaryContainer, R::secondaryContainer},
            {"onTertiaryContainer on tertiaryContainer", R::onTertiaryContainer, R::tertiaryContainer},
            {"onErrorContainer on errorContainer", R::onErrorContainer, R::errorContainer},
            {"onInverseSurface on inverseSurface", R::onInverseSurface, R::inverseSurface},
        };
        const std::pair<const char *, R> texts[] = {{"onSurface", R::onSurface},     {"onSurfaceVariant", R::onSurfaceVariant},
                                                    {"primaryText", R::primaryText}, {"secondaryText", R::secondaryText},
                                                    {"tertiaryText", R::tertiaryText}, {"errorText", R::errorText}};
        const std::pair<const char *, R> surfaces[] = {
            {"surface", R::surface},
            {"surfaceBright", R::surfaceBright},
            {"surfaceDim", R::surfaceDim},
            {"surfaceContainerLowest", R::surfaceContainerLowest},
            {"surfaceContainerLow", R::surfaceContainerLow},
            {"surfaceContainer", R::surfaceContainer},
            {"surfaceContainerHigh", R::surfaceContainerHigh},
            {"surfaceContainerHighest", R::surfaceContainerHighest},
        };
        // For each scheme this makes 9 pairs and 6 × 8 = 48 crossings, 57 rows, so 114 in all. A
        // role added to one of the lists above is picked up here by itself.
        for (const bool dark : {false, true}) {
            const char *scheme = dark ? "dark" : "light";
            for (const Pair &p : pairs) QTest::addRow("%s %s", scheme, p.name) << dark << int(p.text) << int(p.background);
            for (const auto &[textName, text] : texts)
                for (const auto &[surfaceName, surface] : surfaces)
                    QTest::addRow("%s %s on %s", scheme, textName, surfaceName) << dark << int(text) << int(surface);
        }
    }
    void textsReadOnTheirBackgrounds() {
        QFETCH(bool, dark);
        QFETCH(int, text);
        QFETCH(int, background);
        // Reads the scheme and not the Theme, so no switch is needed and an animation cannot
        // influence the colours.
        const ColorScheme &scheme = dark ? ColorScheme::darkScheme() : ColorScheme::light();
        const QColor fg = scheme.color(ColorRole(text)), bg = scheme.color(ColorRole(background));
        const double ratio = LayoutRules::contrastRatio(fg, bg);
        QVERIFY2(ratio >= LayoutRules::minimumContrast,
                 qPrintable(QStringLiteral("%1 on %2: %3:1").arg(fg.name(), bg.name()).arg(ratio, 0, 'f', 2)));
    }

    void textOnAFill_data() {
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<bool>("white");
        QTest::newRow("black") << QColor(Qt::black) << true;
        QTest::newRow("error red") << QColor(0xBA1A1A) << true;
        // Close to the turning point: by the WCAG formula white on this grey gives about 3.95:1
        // and the dark ink 0x1F1B16 about 4.3:1, so the dark one is expected.
        QTest::newRow("mid grey") << QColor(0x808080) << false;
        QTest::newRow("light grey") << QColor(0x9E9E9E) << false;
        QTest::newRow("brand orange") << QColor(0xF9A216) << false;
        QTest::newRow("dark blue") << QColor(0x0D47A1) << true;
    }
    // The ink chosen for a fill is the one of the two that reads better on it.
    void textOnAFill() {
        QFETCH(QColor, fill);
        QFETCH(bool, white);
        const QColor ink = Theme::instance()->textOn(fill);
        QCOMPARE(ink == QColor(Qt::white), white);
        // The ink that was not chosen. The comparison below is strict, so choosing the weaker of
        // the two inks fails even if the table expected it.
        const QColor other = white ? QColor(0x1F1B16) : QColor(Qt::white);
        QVERIFY(LayoutRules::contrastRatio(ink, fill) > LayoutRules::contrastRatio(other, fill));
    }

    void changeIsInterpolated() {
        Theme *theme = Theme::instance();
        QVERIFY(!theme->isDark());
        QList<QRgb> seen;
        connect(theme, &Theme::colorsChanged, this, [&] { seen << rgba(theme->surface()); });
        theme->setIsDark(true);
        QVERIFY(theme->isDark());
        // The change starts from the colours shown and ends at the dark scheme.
        QCOMPARE(rgba(theme->surface()), 0xFFFFFBFFu);
        // QTRY_COMPARE turns the event loop while it waits, and that is what lets the animation
        // advance and the signal fill the list.
        QTRY_COMPARE(rgba(theme->surface()), 0xFF050505u);
        // Surface red runs from 0xFF down to 0x05. A jump would leave only those two values in the
        // list, and between() counts neither.
        const bool passedBetween = std::any_of(seen.begin(), seen.end(), [](QRgb c) { return between(0xFF, 0x05, qRed(c)); });
        QVERIFY2(passedBetween, "no colour between the schemes was shown");
        // The slot writes to a local list, while the theme and this test object both live on, so
        // the connection has to be cut before the list goes.
        disconnect(theme, &Theme::colorsChanged, this, nullptr);
    }

    void reversalMidwayDoesNotJump() {
        Theme *theme = Theme::instance();
        // Ten seconds make the 50 ms wait half a percent of the change, so the reversal is sure to
        // come long before the end.
        theme->setAnimationDuration(10000);
        theme->setIsDark(true);
        QTest::qWait(50);
        const int shown = qRed(rgba(theme->surface()));
        QVERIFY(between(0xFF, 0x05, shown));
        theme->setIsDark(false);
        // Read straight after the reversal, with no turn of the event loop in between, so no
        // animation step can have moved the colour. A reversal that started from the dark scheme's
        // 0x05 would show here.
        QCOMPARE(qRed(rgba(theme->surface())), shown);
    }

    void followsTheStore() {
        AppViewModel app;
        // Set before follow() is called, so the theme has to pick up the current value and cannot
        // rely on a later change signal.
        app.setIsDark(true);
        Theme *theme = Theme::instance();
        theme->follow(&app);
        // The store's value at once, without animation.
        QVERIFY(theme->isDark());
        QCOMPARE(rgba(theme->onSurface()), 0xFFEBE1D9u);
        // Changes after follow() are animated: isDark() must answer at once, while the colour is
        // given time to arrive.
        app.setIsDark(false);
        QVERIFY(!theme->isDark());
        QTRY_COMPARE(rgba(theme->onSurface()), 0xFF1F1B16u);
    }

    void buttonStyles_data() {
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QMarginsF>("padding");
        QTest::addColumn<quint32>("background");
        QTest::addColumn<quint32>("border");
        QTest::addColumn<double>("borderWidth");
        const quint32 red = 0xFFFF0000, blue = 0xFF0000FF, clear = 0x00000000;
        // QMarginsF takes left, top, right, bottom, so this is 5 at the sides and 10 above and
        // below. Without a borderColor the border takes the fill colour and has width 0.
        QTest::newRow("plain") << QVariantMap{} << QMarginsF(5, 10, 5, 10) << red << red << 0.0;
        // Small has the same padding as plain, so the row shows that isWide is ignored here: its
        // 30 at the sides must not appear.
        QTest::newRow("small wins over wide") << QVariantMap{{"isSmall", true}, {"isWide", true}} << QMarginsF(5, 10, 5, 10) << red << red << 0.0;
        QTest::newRow("large") << QVariantMap{{"isLarge", true}, {"isWide", true}} << QMarginsF(5, 18, 5, 18) << red << red << 0.0;
        QTest::newRow("wide wins over pad")
            << QVariantMap{{"isWide", true}, {"pad", QVariantMap{{"horizontal", 8}, {"vertical", 2}}}} << QMarginsF(30, 10, 30, 10) << red << red << 0.0;
        QTest::newRow("pad alone") << QVariantMap{{"pad", QVariantMap{{"horizontal", 8}, {"vertical", 2}}}} << QMarginsF(8, 2, 8, 2) << red << red << 0.0;
        QTest::newRow("pad by side") << QVariantMap{{"pad", QVariantMap{{"left", 1}, {"top", 2}, {"right", 3}, {"bottom", 4}}}}
                                     << QMarginsF(1, 2, 3, 4) << red << red << 0.0;
        // Outlining makes the fill transparent, and the border gets its width of 1 from the given
        // colour, not from the outline flag, as the next row shows.
        QTest::newRow("outlined with border") << QVariantMap{{"isOutlined", true}, {"borderColor", QColor(Qt::blue)}}
                                              << QMarginsF(5, 10, 5, 10) << clear << blue << 1.0;
        QTest::newRow("outlined without border is invisible") << QVariantMap{{"isOutlined", true}} << QMarginsF(5, 10, 5, 10) << clear << clear << 0.0;
        QTest::newRow("filled with border") << QVariantMap{{"borderColor", QColor(Qt::blue)}} << QMarginsF(5, 10, 5, 10) << red << blue << 1.0;
    }
    void buttonStyles() {
        QFETCH(QVariantMap, options);
        QFETCH(QMarginsF, padding);
        QFETCH(quint32, background);
        QFETCH(quint32, border);
        QFETCH(double, borderWidth);
        const ButtonStyleModel style = Theme::instance()->buttonStyle(QColor(Qt::red), options);
        QCOMPARE(style.padding, padding);
        QCOMPARE(style.background.rgba(), QRgb(background));
        QCOMPARE(style.borderColor.rgba(), QRgb(border));
        QCOMPARE(style.borderWidth, borderWidth);
        // Radius and elevation are the same for all rows, so none of the options in the table may
        // change them.
        QCOMPARE(style.radius, 4.0);
        QCOMPARE(style.elevation, 0.0);
    }

    void navigationBarTints() {
        // The surface tint is taken from the dark surface 0x050505, so the scheme must be dark,
        // and shown without animation, before the colours are read.
        showScheme(true);
        Theme *theme = Theme::instance();
        // Opacities become alpha bytes by rounding: 0.1 × 255 = 25.5 gives 26, and 0.4 × 255 gives
        // 102. The disabled label is black with alpha 0x1F, which is 31 of 255 or about 12 %.
        QCOMPARE(rgba(theme->navigationBarIndicator()), qRgba(0xF9, 0xA2, 0x16, qRound(0.1 * 255)));
        QCOMPARE(rgba(theme->navigationBarSurfaceTint()), qRgba(0x05, 0x05, 0x05, qRound(0.4 * 255)));
        QCOMPARE(rgba(theme->navigationBarLabelDisabled()), 0x1F000000u);
    }

    void colorConstants() {
        const ColorConstants *c = ColorConstants::instance();
        QCOMPARE(rgba(c->emerald()), 0xFF51CF67u);
        QCOMPARE(rgba(c->carnation()), 0xFFFB5E5Du);
        QCOMPARE(rgba(c->flamingo()), 0xFFF16A26u);
        QCOMPARE(rgba(c->azure()), 0xFF1383F1u);
        // Repeated calls must give the same object, not a fresh one with equal colours.
        QCOMPARE(ColorConstants::instance(), c);
    }

    void sampleScreenInBothThemes() {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(PELMORA_TESTS_SOURCE_DIR "/core/theme/SampleScreen.qml")));
        // create() returns null when the file does not load, and the component's error text then
        // says why. The pointer keeps ownership, as setParentItem below only places the item in
        // the window. Locals go in reverse order: window, then item, and the engine last.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *root = qobject_cast<QQuickItem *>(object.get());
        QQuickWindow window;
        window.resize(480, 360);
        root->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The pictures go to the temporary directory unless the environment variable names another
        // one.
        const QString dir = qEnvironmentVariable("PELMORA_SCREENSHOT_DIR", QDir::tempPath());
        for (const bool dark : {false, true}) {
            showScheme(dark);
            QImage image;
            // Wait for the frame that shows the new colours.
            const QRgb surface = dark ? 0xFF050505 : 0xFFFFFBFF;
            // The comma expression takes a new picture on each try before testing a pixel at the
            // left edge, between the two bars. Grabbing once could catch a frame drawn before the
            // switch and would then never match.
            QTRY_VERIFY((image = window.grabWindow(), image.pixel(2, 200) == surface));
            QCOMPARE(image.pixel(2, 2), surface); // app bar
            // The window is 360 high, so 359 is the last row and this point lies two pixels above
            // it, halfway across the 480 width.
            QCOMPARE(image.pixel(240, 359 - 2), surface); // navigation bar
            image.save(dir + (dark ? "/pelmora-theme-dark.png" : "/pelmora-theme-light.png"));
        }
    }
};

// The sample screen opens a window, which needs a QGuiApplication at least; the guiless main would
// create only a QCoreApplication.
QTEST_MAIN(TestTheme)
#include "tst_theme.moc"

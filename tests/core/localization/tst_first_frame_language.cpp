// On a German machine with no language chosen yet, the root view's first frame shows English money and dates:
// the formats follow the language loaded, never the machine's locale. Its own process, so nothing was loaded.
// A language chosen on the machine is in that first frame already.
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtTest>

#include "app_main.h"
#include "auth_utils.h"
#include "format_helpers.h"
#include "lang.h"
#include "test_support.h"

class TestFirstFrameLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TestSupport::initApp();
        TestSupport::clearStorage();
    }

    void firstFrameIsEnglish() {
        QVERIFY(!Lang::instance().isLoaded());
        QCOMPARE(string_helper::formatCurrency(1234.5), QString::fromUtf8("1.234,50€"));

        QQmlApplicationEngine engine;
        prepareEngine(engine);
        engine.load(rootViewUrl());
        QVERIFY(!engine.rootObjects().isEmpty());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QCOMPARE(Lang::instance().localeName(), QStringLiteral("en"));
        QCOMPARE(string_helper::formatCurrency(1234.5), QString::fromUtf8("€1,234.50"));
        QCOMPARE(string_helper::formatCurrency(26), QString::fromUtf8("€26.00"));
        QCOMPARE(QLocale().toString(QDate(2024, 1, 1), QStringLiteral("dddd")), QStringLiteral("Monday"));
    }

    // A restart with Greek chosen: the start screen's first frame reads Greek, texts and formats.
    void storedLanguageIsInTheFirstFrame() {
        QCOMPARE(Lang::instance().localeName(), QStringLiteral("en")); // what the process had until now
        auth_utils::setLang(QStringLiteral("el"), QStringLiteral("2"));

        QQmlApplicationEngine engine;
        QString firstFrameText;
        QString firstFrameLocale;
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [&](QObject *root) {
            auto *window = qobject_cast<QQuickWindow *>(root);
            if (!window) return;
            // On the window's thread, before each frame is drawn. The very first frame may show the theme's
            // background alone (the start screen is built just after it): the first frame that shows the start
            // screen is the one that must read Greek.
            QObject::connect(window, &QQuickWindow::afterAnimating, window, [&, window] {
                if (!firstFrameLocale.isNull()) return;
                auto *label = window->findChild<QObject *>(QStringLiteral("initPreparing"));
                if (!label) return;
                firstFrameLocale = Lang::instance().localeName();
                firstFrameText = label->property("text").toString();
            });
        });
        prepareEngine(engine);
        engine.load(rootViewUrl());
        QVERIFY(!engine.rootObjects().isEmpty());
        QTRY_VERIFY(!firstFrameLocale.isNull());
        QCOMPARE(firstFrameLocale, QStringLiteral("el"));
        QCOMPARE(firstFrameText, QString::fromUtf8("Αρχικοποίηση εφαρμογής"));
        QCOMPARE(string_helper::formatCurrency(1234.5), QString::fromUtf8("1.234,50€"));
    }
};

QTEST_MAIN(TestFirstFrameLanguage)
#include "tst_first_frame_language.moc"

// On a German machine with no language chosen yet, the root view's first frame shows English money and dates:
// the formats follow the language loaded, never the machine's locale. Its own process, so nothing was loaded.
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtTest>

#include "app_main.h"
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
};

QTEST_MAIN(TestFirstFrameLanguage)
#include "tst_first_frame_language.moc"

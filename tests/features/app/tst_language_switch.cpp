// Choosing a language in the settings drawer changes every text at once: the top navigation on a wide window
// and the bottom bar on a narrow one, without a restart. The real root view against the demo back-end, driven
// by taps only.
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "demo_backend.h"
#include "road_driver.h"

class TestLanguageSwitch : public QObject {
    Q_OBJECT

    std::unique_ptr<RoadDriver> ui;

    QQuickItem *named(const QString &name) { return ui->waitShown(name, 5000); }
    QStringList texts(QQuickItem *item) const { return item ? ui->shownTexts(item) : QStringList(); }

    // Through the settings drawer, opened by the button of the wide top navigation or of the narrow app bar.
    bool chooseLanguage(const QString &settingsButton, const QString &label) {
        return ui->tap(settingsButton) && ui->tap(QStringLiteral("endDrawerLanguageBox")) && ui->tapText(label);
    }

private slots:
    void initTestCase() {
        ui = std::make_unique<RoadDriver>(DemoOptions{});
        QVERIFY2(ui->open(RoadDriver::wideWindow()), qPrintable(ui->error()));
        QVERIFY2(ui->signIn(), qPrintable(ui->error()));
    }

    void topNavigationFollowsTheSwitch() {
        QQuickItem *receipts = named(QStringLiteral("topnavEntry_6"));
        QVERIFY(receipts);
        QTRY_VERIFY(texts(receipts).contains(QStringLiteral("Receipts")));

        QVERIFY2(chooseLanguage(QStringLiteral("topnavSettings"), QString::fromUtf8("ΕΛΛΗΝΙΚΑ")), qPrintable(ui->error()));
        receipts = named(QStringLiteral("topnavEntry_6"));
        QTRY_VERIFY2(texts(receipts).contains(QString::fromUtf8("Αποδείξεις")), qPrintable(texts(receipts).join('|')));
        QQuickItem *tools = named(QStringLiteral("topnavEntry_9"));
        QVERIFY(tools);
        QTRY_VERIFY2(texts(tools).contains(QString::fromUtf8("Εργαλεία")), qPrintable(texts(tools).join('|')));
        // The modes keep their English names in every language.
        QTRY_VERIFY(texts(named(QStringLiteral("topnavEntry_1"))).contains(QStringLiteral("Takeaway")));
    }

    void bottomBarFollowsTheSwitch_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("entries");
        // Greek is on from the wide window's switch.
        QTest::newRow("en") << QStringLiteral("ENGLISH") << QStringList{QStringLiteral("TABLES"), QStringLiteral("CATALOGUE")};
        QTest::newRow("el") << QString::fromUtf8("ΕΛΛΗΝΙΚΑ")
                            << QStringList{QString::fromUtf8("ΤΡΑΠΕΖΙΑ"), QString::fromUtf8("ΚΑΤΑΛΟΓΟΣ")};
    }
    void bottomBarFollowsTheSwitch() {
        QFETCH(QString, label);
        QFETCH(QStringList, entries);
        ui->window()->resize(600, 900);
        QVERIFY(named(QStringLiteral("bottomNavigationBar")));
        QVERIFY2(chooseLanguage(QStringLiteral("appBarSettings"), label), qPrintable(ui->error()));
        QQuickItem *bar = named(QStringLiteral("bottomNavigationBar"));
        QVERIFY(bar);
        for (const QString &entry : entries)
            QTRY_VERIFY2(texts(bar).contains(entry), qPrintable(texts(bar).join('|')));
    }

    void cleanupTestCase() { ui.reset(); }
};

QTEST_MAIN(TestLanguageSwitch)
#include "tst_language_switch.moc"

// The shift tools and the settings from the root view in a real window against the demo back-end, driven by
// taps only: a deposit of 50, the fiscal report of yesterday, revenue by user for today with its print, a
// top-navigation entry switched off and back in the menu editor, and each view wide and narrow.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "app_main.h"
#include "auth_utils.h"
#include "demo_backend.h"
#include "test_support.h"

using nlohmann::json;

namespace {
bool shown(QQuickItem *item) {
    if (!item) return false;
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0) return false;
    return true;
}

void collect(QQuickItem *root, const std::function<bool(QQuickItem *)> &match, QList<QQuickItem *> &out) {
    if (!root || !root->isVisible()) return;
    if (match(root)) out.append(root);
    for (QQuickItem *child : root->childItems()) collect(child, match, out);
}

class Driver {
public:
    explicit Driver(QQuickWindow *window) : m_window(window) {}

    QList<QQuickItem *> all(const std::function<bool(QQuickItem *)> &match) const {
        QList<QQuickItem *> out;
        collect(m_window->contentItem(), match, out);
        return out;
    }
    QQuickItem *named(const QString &name) const {
        const auto found = all([&](QQuickItem *i) { return i->objectName() == name; });
        return found.isEmpty() ? nullptr : found.last();
    }
    QQuickItem *text(const QString &text) const {
        const auto found = all([&](QQuickItem *i) { return i->property("text").toString().trimmed() == text; });
        return found.isEmpty() ? nullptr : found.last();
    }
    int count(const QString &name) const {
        return int(all([&](QQuickItem *i) { return i->objectName() == name; }).size());
    }
    bool waitNamed(const QString &name, int ms = 5000) const {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (QQuickItem *i = named(name); i && shown(i) && i->width() > 0) return true;
            QTest::qWait(20);
        }
        return false;
    }
    bool waitText(const QString &value, int ms = 5000) const {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (QQuickItem *i = text(value); i && shown(i)) return true;
            QTest::qWait(20);
        }
        return false;
    }
    bool tap(QQuickItem *item) const {
        if (!item) return false;
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::qWait(30);
        return true;
    }
    bool tapNamed(const QString &name) const { return waitNamed(name) && tap(named(name)); }
    bool tapText(const QString &value) const { return waitText(value) && tap(text(value)); }
    // With PELMORA_SHOTS set, the window as a picture in that folder.
    void shot(const QString &name) const {
        if (qEnvironmentVariableIsEmpty("PELMORA_SHOTS")) return;
        m_window->grabWindow().save(qEnvironmentVariable("PELMORA_SHOTS") + QLatin1Char('/') + name + ".png");
    }
    // Dialogs and sheets are popups, not items: found by objectName among the window's objects while open.
    QList<QObject *> popups(const QString &name) const {
        QList<QObject *> out;
        for (QObject *o : m_window->findChildren<QObject *>(name))
            if (o->inherits("QQuickPopup") && o->property("opened").toBool()) out.append(o);
        return out;
    }
    QObject *popup(const QString &name) const {
        const auto found = popups(name);
        return found.isEmpty() ? nullptr : found.last();
    }
    bool waitPopup(const QString &name, int ms = 5000) const {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (popup(name)) return true;
            QTest::qWait(20);
        }
        return false;
    }
    // No popup of that name left, open or closing.
    bool popupGone(const QString &name) const {
        for (QObject *o : m_window->findChildren<QObject *>(name))
            if (o->inherits("QQuickPopup") && o->property("visible").toBool()) return false;
        return true;
    }
    void key(Qt::Key key) const { QTest::keyClick(m_window, key); }
    void type(const QString &value) const {
        for (const QChar c : value) QTest::keyClick(m_window, c.toLatin1());
    }

private:
    QQuickWindow *m_window;
};
} // namespace

#define TAP(name) QVERIFY2(ui->tapNamed(QStringLiteral(name)), "tap " name)

class TestToolsRoad : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoBackend> demo;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    std::unique_ptr<Driver> ui;

    json lastBody(const QString &path) const {
        const RecordedRequest *r = demo->server().lastRequest(path);
        return r ? r->json() : json();
    }
    static QString day(const QDate &d) { return d.toString(Qt::ISODate); }

    bool openTool(const QString &navType) {
        const QString tool = QStringLiteral("topnavTool_") + navType;
        // The menu may open before the page under it settles; a second tap opens it then.
        for (int attempt = 0; attempt < 2 && !ui->waitNamed(tool, 1500); ++attempt) {
            if (!ui->tapNamed(QStringLiteral("topnavEntry_9"))) return false;
        }
        return ui->tapNamed(tool);
    }
    bool openFromDrawer(const QString &entry) {
        if (!ui->tapNamed(QStringLiteral("topnavSettings"))) return false;
        QTest::qWait(400);
        return ui->tapNamed(entry);
    }
    // Picks a day in the open date picker, going back a month when the day lies in the one before.
    bool pick(const QDate &d) {
        if (!ui->waitPopup(QStringLiteral("datePicker"))) return false;
        const QString cell = QStringLiteral("datePickerDay_") + day(d);
        if (!ui->waitNamed(cell, 500)) ui->tapNamed(QStringLiteral("datePickerPrevious"));
        if (!ui->tapNamed(cell)) return false;
        if (!ui->tapNamed(QStringLiteral("datePickerOk"))) return false;
        for (int waited = 0; waited < 3000 && !ui->popupGone(QStringLiteral("datePicker")); waited += 50) QTest::qWait(50);
        return ui->popupGone(QStringLiteral("datePicker"));
    }

private slots:
    void initTestCase() {
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        TestSupport::initApp();
        TestSupport::clearStorage();
        TestSupport::connectivity()->setOnline(true);
        demo = std::make_unique<DemoBackend>(DemoOptions{.pin = QStringLiteral("1234")});
        QVERIFY(demo->start() != 0);
        QVERIFY(auth_utils::setApiUrl(demo->baseUrl()));

        engine = std::make_unique<QQmlApplicationEngine>();
        prepareEngine(*engine);
        engine->load(rootViewUrl());
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        window->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        ui = std::make_unique<Driver>(window);
        for (const char *digit : {"1", "2", "3", "4"}) QVERIFY(ui->tapNamed(QStringLiteral("pinKey_") + digit));
        QVERIFY2(ui->waitText(QStringLiteral("Main hall"), 10000), "table plan after sign-in");
    }

    void cleanupTestCase() {
        ui.reset();
        engine.reset();
    }

    void depositOf50() {
        QVERIFY(openTool(QStringLiteral("cashierDeposit")));
        QVERIFY2(ui->waitNamed(QStringLiteral("depositAmount")), "deposit keypad");
        TAP("numPadQuick2");
        QTest::qWait(200);
        ui->shot(QStringLiteral("deposit_wide"));
        TAP("depositAction");
        QTRY_VERIFY(demo->server().lastRequest(QStringLiteral("User/CashierDeposit")));
        QCOMPARE(lastBody(QStringLiteral("User/CashierDeposit")).dump(), std::string(R"({"CashAmount":50.0})"));
        QVERIFY2(ui->waitText(QStringLiteral("Deposit action completed")), "deposit notice");
        QTRY_VERIFY(ui->popupGone(QStringLiteral("toolDialog")));
    }

    void fiscalReportOfYesterday() {
        QVERIFY(openTool(QStringLiteral("fiscalReport")));
        QVERIFY(ui->waitNamed(QStringLiteral("fiscalReportDate")));
        QCOMPARE(ui->named(QStringLiteral("fiscalReportDate"))->property("text").toString(),
                 QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        TAP("fiscalReportCalendar");
        QVERIFY(ui->waitPopup(QStringLiteral("datePicker")));
        // A fiscal day to come cannot be printed: tomorrow is not offered.
        QVERIFY(!ui->named(QStringLiteral("datePickerDay_") + day(QDate::currentDate().addDays(1))) ||
                !ui->named(QStringLiteral("datePickerDay_") + day(QDate::currentDate().addDays(1)))->isEnabled());
        const QDate yesterday = QDate::currentDate().addDays(-1);
        QVERIFY(pick(yesterday));
        QTRY_COMPARE(ui->named(QStringLiteral("fiscalReportDate"))->property("text").toString(),
                     yesterday.toString(QStringLiteral("dd/MM/yyyy")));
        ui->shot(QStringLiteral("fiscal_wide"));
        TAP("fiscalReportPrint");
        QTRY_VERIFY(demo->server().lastRequest(QStringLiteral("FiscalReport/PrintDailyFiscalReport")));
        QCOMPARE(lastBody(QStringLiteral("FiscalReport/PrintDailyFiscalReport")).value("Date", ""),
                 (day(yesterday) + QStringLiteral("T00:00:00")).toStdString());
        QVERIFY2(ui->waitText(QStringLiteral("Printing completed")), "fiscal notice");
    }

    void revenueByUserOfToday() {
        QVERIFY(openTool(QStringLiteral("revenueByUser")));
        QVERIFY(ui->waitNamed(QStringLiteral("revenueNoResults")));
        QVERIFY(!shown(ui->named(QStringLiteral("revenuePrint"))));
        TAP("revenueSearch");
        QVERIFY2(ui->waitNamed(QStringLiteral("revenueRow")), "rows of today");
        QVERIFY(ui->waitNamed(QStringLiteral("revenueTotals")));
        QTest::qWait(200);
        ui->shot(QStringLiteral("revenue_wide"));
        QCOMPARE(lastBody(QStringLiteral("FiscalReport/RevenueByUser")).value("Date", "").substr(0, 10),
                 day(QDate::currentDate()).toStdString());
        TAP("revenuePrint");
        QTRY_VERIFY(demo->server().lastRequest(QStringLiteral("FiscalReport/PrintRevenueByUser")));
        QCOMPARE(lastBody(QStringLiteral("FiscalReport/PrintRevenueByUser")).value("Date", "").substr(0, 10),
                 day(QDate::currentDate()).toStdString());
        TAP("revenueClose");
        QTRY_VERIFY(ui->popupGone(QStringLiteral("toolSheet")));
    }

    void menuEntrySwitchedOffAndBack() {
        QVERIFY(ui->waitNamed(QStringLiteral("topnavEntry_6")));
        QVERIFY(openFromDrawer(QStringLiteral("endDrawerMenuEditor")));
        QVERIFY(ui->waitNamed(QStringLiteral("menuEditorSwitch_6")));
        QTest::qWait(300);
        ui->shot(QStringLiteral("menuEditor_wide"));
        TAP("menuEditorSwitch_6");
        QTRY_VERIFY(!shown(ui->named(QStringLiteral("topnavEntry_6"))));
        QTRY_VERIFY(!ui->named(QStringLiteral("menuEditorSwitch_6"))->property("checked").toBool());
        TAP("menuEditorSwitch_6");
        QVERIFY2(ui->waitNamed(QStringLiteral("topnavEntry_6")), "receipts entry back");
        QTRY_VERIFY(ui->named(QStringLiteral("menuEditorSwitch_6"))->property("checked").toBool());
        TAP("menuEditorClose");
        QTRY_VERIFY(ui->popupGone(QStringLiteral("toolDialog")));
    }

    // Pictures of the settings views, wide then narrow (with PELMORA_SHOTS set).
    void settingsViews_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1280;
        QTest::newRow("narrow") << 400;
    }

    void settingsViews() {
        QFETCH(int, width);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        window->resize(width, 800);
        QTest::qWait(500);
        const QString settings = width < 600 ? QStringLiteral("appBarSettings") : QStringLiteral("topnavSettings");
        for (const auto &[entry, frame, close] : std::vector<std::tuple<QString, QString, QString>>{
                 {"endDrawerViewSettings", "toolSheet", "viewSettingsClose"},
                 {"endDrawerAppSettings", "toolSheet", "deviceSettingsClose"},
                 {"endDrawerAppReset", "appResetDialog", "appResetCancel"}}) {
            QVERIFY2(ui->tapNamed(settings), "settings button");
            QTest::qWait(400);
            QVERIFY2(ui->tapNamed(entry), qPrintable(entry));
            QVERIFY2(ui->waitNamed(close), qPrintable(close));
            QTest::qWait(300);
            ui->shot(entry + QLatin1Char('_') + tag);
            QVERIFY(ui->tapNamed(close));
            QTRY_VERIFY(ui->popupGone(frame));
        }
        window->resize(1280, 800);
        QTest::qWait(300);
    }
};

QTEST_MAIN(TestToolsRoad)
#include "tst_tools_road.moc"

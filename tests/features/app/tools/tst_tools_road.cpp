// The shift tools and the settings from the root view in a real window against the demo back-end, driven by
// taps only: a deposit of 50, the fiscal report of yesterday, revenue by user for today with its print, a
// top-navigation entry switched off and back in the menu editor, and each view wide and narrow.
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "demo_backend.h"
#include "road_driver.h"

using nlohmann::json;

// A tap on the item of that objectName once it shows; the test stops when it never does.
#define TAP(name) QVERIFY2(ui->tap(QStringLiteral(name)), qPrintable(ui->error()))

// One RoadDriver holds the window and the demo back-end for the whole run, and initTestCase signs
// in once, so the tests share a session and run in the order written. Each tool test opens its
// view by taps, waits until the request has been counted, then checks the body sent and what the
// view shows. Taps and results are separated by waits because the views open, close and resize
// over several turns of the event loop. Tests that change the menu or the window size put it back
// for the ones that follow.
class TestToolsRoad : public QObject {
    Q_OBJECT

    std::unique_ptr<RoadDriver> ui;
    // Gives "2025-03-14", the form used both in the date picker's cell names and in the request
    // bodies.
    static QString day(const QDate &d) { return d.toString(Qt::ISODate); }

    // Opens the tools menu with entry 9 and taps the tool in it. An entry that is already showing
    // needs no tap on the menu; otherwise each round waits 1.5 seconds before tapping, twice at
    // most.
    bool openTool(const QString &navType) {
        const QString tool = QStringLiteral("topnavTool_") + navType;
        // The menu may open before the page under it settles; a second tap opens it then.
        for (int attempt = 0; attempt < 2 && !ui->waitShown(tool, 1500); ++attempt) {
            if (!ui->tap(QStringLiteral("topnavEntry_9"))) return false;
        }
        return ui->tap(tool);
    }
    // The pause gives the drawer time to come to rest before one of its entries is tapped.
    bool openFromDrawer(const QString &entry) {
        if (!ui->tap(QStringLiteral("topnavSettings"))) return false;
        QTest::qWait(400);
        return ui->tap(entry);
    }
    // Picks a day in the open date picker, going back a month when the day lies in the one before.
    bool pick(const QDate &d) {
        if (!ui->waitPopup(QStringLiteral("datePicker"))) return false;
        const QString cell = QStringLiteral("datePickerDay_") + day(d);
        // The result of going back is not checked, since a day still missing makes the tap on its
        // cell fail next. One step back is enough for yesterday: on 1 March it leads to the last
        // day of February.
        if (!ui->waitShown(cell, 500)) ui->tap(QStringLiteral("datePickerPrevious"));
        if (!ui->tap(cell)) return false;
        if (!ui->tap(QStringLiteral("datePickerOk"))) return false;
        // Polls by hand, up to 3 seconds in steps of 50 ms, because the QTRY macros leave with a
        // plain return, which a function returning bool cannot have.
        for (int waited = 0; waited < 3000 && !ui->popupGone(QStringLiteral("datePicker")); waited += 50) QTest::qWait(50);
        return ui->popupGone(QStringLiteral("datePicker"));
    }

private slots:
    void initTestCase() {
        // Has to be set before any QML is loaded; the views are then built from their sources and
        // not from a disk cache left by an earlier run.
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        DemoOptions options;
        options.pin = QStringLiteral("1234");
        ui = std::make_unique<RoadDriver>(options);
        QVERIFY2(ui->open(RoadDriver::wideWindow()), qPrintable(ui->error()));
        QVERIFY2(ui->signIn(), qPrintable(ui->error()));
        QVERIFY2(ui->waitShownText(QStringLiteral("Main hall"), 10000), "table plan after sign-in");
    }

    // Closes the window while the test run is still active, not later with the test object.
    void cleanupTestCase() { ui.reset(); }

    void depositOf50() {
        QVERIFY(openTool(QStringLiteral("cashierDeposit")));
        QVERIFY2(ui->waitShown(QStringLiteral("depositAmount")), "deposit keypad");
        TAP("numPadQuick2");
        QTest::qWait(200);
        ui->shot(QStringLiteral("deposit_wide"));
        TAP("depositAction");
        QTRY_VERIFY(ui->count(QStringLiteral("User/CashierDeposit")) > 0);
        // Parsed and written out again, the amount reads 50.0, which shows it was sent as a
        // floating-point number and not as a whole one.
        QCOMPARE(ui->lastBody(QStringLiteral("User/CashierDeposit")).dump(), std::string(R"({"CashAmount":50.0})"));
        QVERIFY2(ui->waitShownText(QStringLiteral("Deposit action completed")), "deposit notice");
        // The dialog closes by itself after the deposit; waiting for that leaves the root view
        // free for the next test.
        QTRY_VERIFY(ui->popupGone(QStringLiteral("toolDialog")));
    }

    void fiscalReportOfYesterday() {
        QVERIFY(openTool(QStringLiteral("fiscalReport")));
        QVERIFY(ui->waitShown(QStringLiteral("fiscalReportDate")));
        // Before a pick the dialog shows today, so the change to yesterday below can only come
        // from the picker.
        QCOMPARE(ui->byName(QStringLiteral("fiscalReportDate"))->property("text").toString(),
                 QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        TAP("fiscalReportCalendar");
        QVERIFY(ui->waitPopup(QStringLiteral("datePicker")));
        // A fiscal day to come cannot be printed: tomorrow is not offered.
        QVERIFY(!ui->byName(QStringLiteral("datePickerDay_") + day(QDate::currentDate().addDays(1))) ||
                !ui->byName(QStringLiteral("datePickerDay_") + day(QDate::currentDate().addDays(1)))->isEnabled());
        const QDate yesterday = QDate::currentDate().addDays(-1);
        QVERIFY(pick(yesterday));
        QTRY_COMPARE(ui->byName(QStringLiteral("fiscalReportDate"))->property("text").toString(),
                     yesterday.toString(QStringLiteral("dd/MM/yyyy")));
        ui->shot(QStringLiteral("fiscal_wide"));
        TAP("fiscalReportPrint");
        QTRY_VERIFY(ui->count(QStringLiteral("FiscalReport/PrintDailyFiscalReport")) > 0);
        // A missing date reads as an empty string and fails the comparison instead of throwing. A
        // picked day is sent at midnight.
        QCOMPARE(ui->lastBody(QStringLiteral("FiscalReport/PrintDailyFiscalReport")).value("Date", ""),
                 (day(yesterday) + QStringLiteral("T00:00:00")).toStdString());
        QVERIFY2(ui->waitShownText(QStringLiteral("Printing completed")), "fiscal notice");
    }

    void revenueByUserOfToday() {
        QVERIFY(openTool(QStringLiteral("revenueByUser")));
        QVERIFY(ui->waitShown(QStringLiteral("revenueNoResults")));
        // The print button does not exist until there are rows to print.
        QVERIFY(!(ui->byName(QStringLiteral("revenuePrint"))));
        TAP("revenueSearch");
        QVERIFY2(ui->waitShown(QStringLiteral("revenueRow")), "rows of today");
        QVERIFY(ui->waitShown(QStringLiteral("revenueTotals")));
        QTest::qWait(200);
        ui->shot(QStringLiteral("revenue_wide"));
        // No day was picked, so only the first ten characters, the day itself, are compared and
        // the time of day is left out.
        QCOMPARE(ui->lastBody(QStringLiteral("FiscalReport/RevenueByUser")).value("Date", "").substr(0, 10),
                 day(QDate::currentDate()).toStdString());
        TAP("revenuePrint");
        QTRY_VERIFY(ui->count(QStringLiteral("FiscalReport/PrintRevenueByUser")) > 0);
        QCOMPARE(ui->lastBody(QStringLiteral("FiscalReport/PrintRevenueByUser")).value("Date", "").substr(0, 10),
                 day(QDate::currentDate()).toStdString());
        TAP("revenueClose");
        QTRY_VERIFY(ui->popupGone(QStringLiteral("toolSheet")));
    }

    // Switching an entry off must remove it from the navigation bar while the editor is still
    // open. The second tap is part of the check and also restores the menu for later tests.
    void menuEntrySwitchedOffAndBack() {
        QVERIFY(ui->waitShown(QStringLiteral("topnavEntry_6")));
        QVERIFY(openFromDrawer(QStringLiteral("endDrawerMenuEditor")));
        QVERIFY(ui->waitShown(QStringLiteral("menuEditorSwitch_6")));
        QTest::qWait(300);
        ui->shot(QStringLiteral("menuEditor_wide"));
        TAP("menuEditorSwitch_6");
        // The item has to be gone from the view altogether; one that is only hidden would still be
        // found by name.
        QTRY_VERIFY(!(ui->byName(QStringLiteral("topnavEntry_6"))));
        QTRY_VERIFY(!ui->byName(QStringLiteral("menuEditorSwitch_6"))->property("checked").toBool());
        TAP("menuEditorSwitch_6");
        QVERIFY2(ui->waitShown(QStringLiteral("topnavEntry_6")), "receipts entry back");
        QTRY_VERIFY(ui->byName(QStringLiteral("menuEditorSwitch_6"))->property("checked").toBool());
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
        ui->window()->resize(width, 800);
        QTest::qWait(500);
        // The settings button has another name in the narrow layout: at 400 the test uses the one
        // in the app bar, at 1280 the one in the top navigation.
        const QString settings = width < 600 ? QStringLiteral("appBarSettings") : QStringLiteral("topnavSettings");
        // Each entry names the drawer item to tap, the popup that must be gone afterwards and the
        // button that closes it. The reset dialog is only cancelled, so the signed-in session
        // survives for the next row.
        for (const auto &[entry, frame, close] : std::vector<std::tuple<QString, QString, QString>>{
                 {"endDrawerViewSettings", "toolSheet", "viewSettingsClose"},
                 {"endDrawerAppSettings", "toolSheet", "deviceSettingsClose"},
                 {"endDrawerAppReset", "appResetDialog", "appResetCancel"}}) {
            QVERIFY2(ui->tap(settings), "settings button");
            QTest::qWait(400);
            QVERIFY2(ui->tap(entry), qPrintable(entry));
            QVERIFY2(ui->waitShown(close), qPrintable(close));
            QTest::qWait(300);
            // The layout is part of the picture's name, as in endDrawerAppSettings_narrow, so the
            // two rows do not overwrite each other.
            ui->shot(entry + QLatin1Char('_') + tag);
            QVERIFY(ui->tap(close));
            QTRY_VERIFY(ui->popupGone(frame));
        }
        // Back to the wide size, from which the other views are opened.
        ui->window()->resize(1280, 800);
        QTest::qWait(300);
    }
};

QTEST_MAIN(TestToolsRoad)
#include "tst_tools_road.moc"

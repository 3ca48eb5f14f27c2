// Every page, dialog and sheet the shell shows, opened from the root view in a real window against the demo
// back-end by taps as a user does, in one language and window size per process (PELMORA_LAYOUT_LANGUAGE,
// PELMORA_LAYOUT_WINDOW), each held to the layout rules: no text cut or overflowing its box, no control
// outside the window or its dialog, no two controls overlapping, button texts at 4.5:1 against their own
// background (disabled controls exempt), every tappable item named for assistive technology, no notice
// over a control, no QML warning on the way. Where the next tap could land on something that moved, the
// places of the tappable items are compared too. Each screen is audited once it has come to rest (nothing
// loading, no popup in a transition, nothing moving), not after a fixed wait.
//
// The screens (rows of `screens`) and what each opens:
//   plan                the table plan (wide: beside its rooms; narrow: the rooms' page)
//   settingsDrawer      the settings drawer of the top navigation / app bar
//   mainMenu            narrow: the navigation drawer; wide: the tools menu of the top navigation
//   takeaway            the takeaway page, empty, then with a first product (nothing may move)
//   takeawayNewOrder    the "Info" question before the current takeaway order is dropped
//   heldOrders          the held takeaway orders sheet
//   signOutQuestion     the "Info" question of signing out with a takeaway order open
//   tableOrder          an occupied table's catalogue and order (narrow: the order's own page too)
//   persons             the persons dialog of a free table
//   productEditor       the product editor of a product with sizes
//   weightDialog        the weight dialog of a product sold by weight
//   orderActions        the order-actions sheet, then each of its actions' screens in turn (order
//                       analysis with the notice it posts standing; but partial payment, not offered by
//                       default, and the table name, whose dialog closes only by renaming the table)
//   selectMode          select mode with a line picked, and the actions sheet it offers
//   payment             the order-form question, then the payment screen of the occupied table
//   printerQuestion     the tax-device printer question (switched on in the device settings)
//   receipts            wide: the receipts page, a receipt's details, its question, the date picker
//   deposit, fiscalReport, revenueByUser, endOfShift    the shift tools
//   deviceSettings, viewSettings, menuEditor, appReset  the settings views of the drawer
// Left out: the narrow receipts page is a placeholder (the receipts are a wide page); the web-orders,
// delivery and order-list pages, which no control of the navigation opens.
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include "layout_audit.h"
#include "road_driver.h"
#include "../../roads/road_steps.h"

using namespace Steps;

namespace {
QStringList &warnings() {
    static QStringList list;
    return list;
}
QtMessageHandler previousHandler = nullptr;
void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        warnings() << message;
    if (previousHandler) previousHandler(type, context, message);
}

QString language() {
    const QString wanted = qEnvironmentVariable("PELMORA_LAYOUT_LANGUAGE");
    return wanted.isEmpty() ? QStringLiteral("en") : wanted;
}
QString windowName() {
    const QString wanted = qEnvironmentVariable("PELMORA_LAYOUT_WINDOW");
    return wanted.isEmpty() ? QStringLiteral("wide") : wanted;
}
// The wide frame at 1280 px, the narrow one at 600, and the wide frame at its narrowest.
QSize windowSize() {
    if (windowName() == QLatin1String("narrow")) return RoadDriver::narrowWindow();
    if (windowName() == QLatin1String("threshold")) return {850, 800};
    return RoadDriver::wideWindow();
}
bool isNarrow() { return windowName() == QLatin1String("narrow"); }
} // namespace

// Where each screen's time goes (the roads to it, the waits for it to come to rest, the audit, closing what
// is open; the way back to the plan counts among the roads too), logged per test function, so that the
// walk's cost on a busy machine can be read off a run.
struct Spent {
    QHash<QString, qint64> ms;
    QElapsedTimer total;
};
Spent &spent() {
    static Spent s;
    return s;
}
class Timed {
public:
    explicit Timed(const char *what) : m_what(QString::fromLatin1(what)) { m_clock.start(); }
    ~Timed() { spent().ms[m_what] += m_clock.elapsed(); }
    Q_DISABLE_COPY_MOVE(Timed)

private:
    QString m_what;
    QElapsedTimer m_clock;
};

class TestLayoutWalk : public QObject {
    Q_OBJECT

    std::unique_ptr<RoadDriver> ui;
    QStringList faults;

    // ---- the user's ways about the shell

    QString settingsButton() const { return isNarrow() ? QStringLiteral("appBarSettings") : QStringLiteral("topnavSettings"); }

    bool run(const Road &road) {
        Timed timed("roads");
        if (ui->run(road)) return true;
        faults << QStringLiteral("could not get there: ") + ui->error();
        return false;
    }

    // Back on the table plan with nothing open, from dine-in or takeaway (whose narrow bar has no tables
    // entry: the navigation drawer leads back).
    bool toPlan() {
        const bool narrow = isNarrow();
        return run({until(QStringLiteral("back on the table plan"),
                          [](RoadDriver &r) { return r.byName(QStringLiteral("tableCategory_hall")) && !r.popupOpen(); },
                          [narrow](RoadDriver &r) {
                              if (QQuickItem *leave = r.byName(QStringLiteral("confirmNavigateContinue"))) r.tap(leave);
                              else if (QQuickItem *drawerEntry = r.byName(QStringLiteral("drawerEntry_0"))) r.tap(drawerEntry);
                              else if (r.popupOpen()) r.closePopup();
                              else if (!narrow) r.tap(r.byName(QStringLiteral("topnavEntry_0")));
                              else if (QQuickItem *tables = r.byName(QStringLiteral("dineInEntry_0"))) r.tap(tables);
                              else r.tap(r.byName(QStringLiteral("appBarLeading")));
                          }),
                    quiet()});
    }
    // A free table asks for its number of persons first.
    Road answerPersons() {
        return {tap(QStringLiteral("personsField")), type(QStringLiteral("2")), tap(QStringLiteral("personsUpdate")),
                gone(QStringLiteral("personsUpdate"))};
    }

    // The CANCEL or close button of what is open on top, as a user closes it; Esc and a tap outside where it
    // has none. Each answer is given time to take the popup away before the next.
    bool closeAll() {
        Timed timed("closing");
        static const char *const answers[] = {"personsCancel", "orderTypeCancel", "commentsCancel", "cancelOrderCancel",
                                              "tableActionClose", "orderActionsClose", "appResetCancel", "infoDialogCancel",
                                              "weightCancel", "paymentViewClose", "tableNameUpdate", "printerCancel"};
        QElapsedTimer clock;
        clock.start();
        for (int tries = 0; ui->popupOpen(); ++tries) {
            if (clock.elapsed() > RoadDriver::defaultTimeout) {
                faults << QStringLiteral("a popup stays open: ") + popupStates().join(QStringLiteral(", "));
                return false;
            }
            ui->waitFor([this] { return !popupStates().join(QLatin1Char(' ')).contains(QStringLiteral(":moving")); }, 3000);
            const qsizetype open = popupStates().size();
            QQuickItem *button = nullptr;
            // Every other try goes by Esc, in case a named button does not close what lies on top.
            if (tries % 2 == 0)
                for (const char *name : answers)
                    if ((button = ui->byName(QString::fromLatin1(name)))) break;
            if (button) ui->tap(button);
            else ui->closePopup();
            ui->waitFor([&] { return popupStates().size() < open || !ui->popupOpen(); }, 600);
        }
        return true;
    }

    // A page of the navigation: the top navigation's entry, or the narrow navigation drawer's.
    bool openPage(int id) {
        if (!isNarrow()) return run({tap(QStringLiteral("topnavEntry_%1").arg(id))});
        return run({tap(QStringLiteral("appBarLeading")), tap(QStringLiteral("drawerEntry_%1").arg(id))});
    }

    bool openTool(const QString &navType) {
        if (isNarrow()) return run({tap(QStringLiteral("appBarLeading")), tap(QStringLiteral("drawerTool_") + navType)});
        return run({until(QStringLiteral("the tools menu opens"),
                          [navType](RoadDriver &d) { return d.byName(QStringLiteral("topnavTool_") + navType) != nullptr; },
                          [](RoadDriver &d) { d.tap(d.byName(QStringLiteral("topnavEntry_9"))); }),
                    tap(QStringLiteral("topnavTool_") + navType)});
    }

    bool openFromSettings(const QString &entry) {
        return run({tap(settingsButton()), shown(QStringLiteral("endDrawerLanguageBox")), tap(entry)});
    }

    bool chooseLanguage() {
        static const QHash<QString, QString> labels{{"en", "ENGLISH"}, {"el", QString::fromUtf8("ΕΛΛΗΝΙΚΑ")},
                                                    {"es", QString::fromUtf8("ESPAÑOL")}};
        return run({tap(settingsButton()), tap(QStringLiteral("endDrawerLanguageBox")), tapText(labels.value(language())),
                    check(QStringLiteral("the menu has closed"), [](RoadDriver &d) { return !d.popupOpen(); }), quiet()});
    }

    // The window as the user sees it once everything has come to rest, held to the rules.
    // Until the screen has come to rest as a user sees it before the next tap: the back-end quiet, no popup
    // in its opening or closing transition, the layouts polished and the tappable items where they were a
    // moment ago (a page sliding in, a sheet rising, a list filling).
    void settle() {
        Timed timed("coming to rest");
        ui->waitQuiet(100);
        QQuickTest::qWaitForPolish(ui->window());
        auto snapshot = [this] { return std::make_pair(popupStates(), LayoutAudit::tappablePlaces(ui->window())); };
        auto last = snapshot();
        QElapsedTimer still, poll;
        still.start();
        poll.start();
        ui->waitFor([&] {
            if (poll.elapsed() < 40) return false;
            poll.restart();
            auto now = snapshot();
            if (now != last) {
                last = std::move(now);
                still.restart();
                return false;
            }
            return still.elapsed() >= 100;
        }, 5000);
    }
    // Each popup shown, and whether it is still in a transition (shown but not yet opened, or closing).
    QStringList popupStates() const {
        QStringList states;
        for (QObject *o : ui->window()->findChildren<QObject *>())
            if (o->inherits("QQuickPopup") && o->property("visible").toBool())
                states << o->objectName() + (o->property("opened").toBool() ? QStringLiteral(":open") : QStringLiteral(":moving"));
        return states;
    }

    void audit(const QString &what) {
        settle();
        ui->shot(QStringLiteral("layout_%1_%2_%3").arg(what, language(), windowName()));
        Timed timed("audit");
        for (const QString &fault : LayoutAudit::audit(ui->window())) faults << what + QStringLiteral(": ") + fault;
        for (const QString &warning : std::as_const(warnings())) faults << what + QStringLiteral(": QML warning: ") + warning;
        warnings().clear();
    }

    // Taps the item and reports every tappable item that moved under the finger meanwhile.
    bool tapStill(const QString &what, const RoadStep &step) {
        settle();
        const auto before = LayoutAudit::tappablePlaces(ui->window());
        if (!run({step})) return false;
        settle();
        for (const QString &m : LayoutAudit::moved(before, LayoutAudit::tappablePlaces(ui->window())))
            faults << what + QStringLiteral(": under the finger: ") + m;
        return true;
    }

    void report() {
        // The test's message is cut at a length; the log keeps every fault.
        for (const QString &fault : std::as_const(faults)) qInfo().noquote() << "fault:" << fault;
        const QString all = faults.join(QStringLiteral("\n  "));
        faults.clear();
        QVERIFY2(all.isEmpty(), qPrintable(QStringLiteral("\n  ") + all));
    }

    // An occupied table's order, from the plan.
    Road occupiedTable() { return RoadSteps::openTable(*ui, QStringLiteral("hall"), QStringLiteral("hall-5")) + Road{quiet()}; }
    Road toOrderActions() {
        return occupiedTable() + RoadSteps::showOrder(*ui) +
               Road{tap(isNarrow() ? "orderViewMore" : "breadcrumbMore"), shown(QStringLiteral("orderActionsGrid")), quiet()};
    }

private slots:
    void initTestCase() {
        QElapsedTimer clock;
        clock.start();
        auto logged = qScopeGuard([&] { qInfo().noquote() << "time:" << clock.elapsed() << "ms to sign in and choose the language"; });
        previousHandler = qInstallMessageHandler(collectWarnings);
        LayoutAudit::enableAccessibility();
        ui = std::make_unique<RoadDriver>(RoadDriver::defaultOptions());
        QVERIFY2(ui->open(windowSize()), qPrintable(ui->error()));
        QVERIFY2(ui->signIn(), qPrintable(ui->error()));
        QVERIFY2(chooseLanguage(), qPrintable(faults.join('\n')));
    }
    void cleanupTestCase() {
        ui.reset();
        qInstallMessageHandler(previousHandler);
    }
    void init() {
        spent().ms.clear();
        spent().total.start();
        faults.clear();
        Timed timed("back to the plan");
        if (!toPlan()) QFAIL(qPrintable(faults.join('\n')));
        warnings().clear();
    }

    void plan() {
        audit(QStringLiteral("plan"));
        report();
    }

    void settingsDrawer() {
        if (run({tap(settingsButton()), shown(QStringLiteral("endDrawerLanguageBox"))})) audit(QStringLiteral("settingsDrawer"));
        closeAll();
        report();
    }

    void mainMenu() {
        if (isNarrow()) {
            if (run({tap(QStringLiteral("appBarLeading")), shown(QStringLiteral("drawerEntries"))})) audit(QStringLiteral("mainMenu"));
        } else if (run({tap(QStringLiteral("topnavEntry_9")), shown(QStringLiteral("topnavTool_endOfShift"))})) {
            audit(QStringLiteral("toolsMenu"));
        }
        closeAll();
        report();
    }

    void takeaway() {
        if (openPage(1) && run({shown(isNarrow() ? "categoryGrid" : "TakeawayOrder"), quiet()})) {
            audit(QStringLiteral("takeaway"));
            Road first = RoadSteps::chooseProduct(*ui, QStringLiteral("pc-starters"), QStringLiteral("p-tzatziki"));
            const RoadStep product = first.takeLast();
            if (run(first) && tapStill(QStringLiteral("takeaway, first product"), product))
                audit(QStringLiteral("takeawayWithProduct"));
        }
        report();
    }

    void takeawayNewOrder() {
        if (openPage(1) && run(RoadSteps::chooseProduct(*ui, QStringLiteral("pc-starters"), QStringLiteral("p-tzatziki"))) &&
            run({tap(isNarrow() ? "takeawayNew" : "newOrderCard"), shown(QStringLiteral("infoDialogOk"))}))
            audit(QStringLiteral("takeawayNewOrder"));
        closeAll();
        report();
    }

    void heldOrders() {
        const bool opened = isNarrow() ? openPage(1) && run({tap(QStringLiteral("takeawayEntry_19"))})
                                       : openPage(1) && run({tap(QStringLiteral("onHoldCard"))});
        if (opened && run({shown(QStringLiteral("OnholdList")), quiet()})) {
            audit(QStringLiteral("heldOrders"));
            if (ui->byName(QStringLiteral("onholdTabPending")) && run({tap(QStringLiteral("onholdTabPending")), quiet()}))
                audit(QStringLiteral("heldOrdersPending"));
        }
        closeAll();
        report();
    }

    void signOutQuestion() {
        const QString signOut = isNarrow() ? QStringLiteral("drawerLogout") : QStringLiteral("endDrawerLogout");
        if (openPage(1) && run(RoadSteps::chooseProduct(*ui, QStringLiteral("pc-starters"), QStringLiteral("p-tzatziki"))) &&
            run({tap(isNarrow() ? "appBarLeading" : "topnavSettings"), tap(signOut), shown(QStringLiteral("infoDialogOk"))}))
            audit(QStringLiteral("signOutQuestion"));
        closeAll();
        report();
    }

    void tableOrder() {
        if (run(occupiedTable())) {
            audit(QStringLiteral("catalogue"));
            if (run(RoadSteps::chooseProduct(*ui, QStringLiteral("pc-mains"), QStringLiteral("p-souvlaki")) + Road{quiet()}))
                audit(QStringLiteral("catalogueProducts"));
            if (isNarrow()) {
                if (run(RoadSteps::showOrder(*ui) + Road{quiet()})) audit(QStringLiteral("orderPage"));
                if (run({tap(QStringLiteral("orderTab")), shown(QStringLiteral("dineInOrderInfo")), quiet()}))
                    audit(QStringLiteral("orderPageInfo"));
            } else {
                if (run({tap(QStringLiteral("panelOrderTab")), shown(QStringLiteral("dineInOrderInfo")), quiet()}))
                    audit(QStringLiteral("orderInfo"));
                if (run({tap(QStringLiteral("panelCustomerTab")), quiet()})) audit(QStringLiteral("orderCustomer"));
                run({tap(QStringLiteral("panelProductsTab"))});
            }
        }
        report();
    }

    void persons() {
        if (run(RoadSteps::openTable(*ui, QStringLiteral("hall"), QStringLiteral("hall-1")) + Road{shown(QStringLiteral("personsUpdate"))}))
            audit(QStringLiteral("persons"));
        run(answerPersons());
        report();
    }

    void productEditor() {
        if (run(occupiedTable() + RoadSteps::chooseProduct(*ui, QStringLiteral("pc-grill"), QStringLiteral("p-mixed-grill")) +
                Road{shown(QStringLiteral("editorSave")), quiet()}))
            audit(QStringLiteral("productEditor"));
        closeAll();
        report();
    }

    void weightDialog() {
        if (run(occupiedTable() + RoadSteps::chooseProduct(*ui, QStringLiteral("pc-grill"), QStringLiteral("p-lamb-chops")) +
                Road{shown(QStringLiteral("weightItem")), quiet()}))
            audit(QStringLiteral("weightDialog"));
        closeAll();
        report();
    }

    void orderActions_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("sheet") << QString();
        // Left out: partial payment, offered only once it is switched on in the device settings; the table
        // name, whose dialog closes only by renaming the table.
        for (const char *key : {"orderAnalysis", "orderType", "persons", "comments",
                                "linkCustomer", "createCustomer", "move", "split", "merge", "cancelOrder"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void orderActions() {
        QFETCH(QString, action);
        if (run(toOrderActions())) {
            if (action.isEmpty()) {
                audit(QStringLiteral("orderActions"));
            } else if (const QStringList before = popupStates(); run({tap("orderAction_" + action)})) {
                // What opens over the sheet (a dialog or a sheet of its own), or the notice that order
                // analysis posts once it has printed.
                ui->waitFor([&] { return popupStates() != before; }, 3000);
                audit("orderAction_" + action);
                // The notice goes as a user sends it away, by its close button.
                if (action == QLatin1String("orderAnalysis") && !run({tap(QStringLiteral("noticeClose")), gone(QStringLiteral("noticeClose"))}))
                    faults << QStringLiteral("order analysis posts no notice");
                if (action == QLatin1String("split") || action == QLatin1String("partialPayment")) {
                    const QString part = action == QLatin1String("split") ? "actionSplit" : "partialPayment";
                    if (tapStill(action + QStringLiteral(", first pick"), tap(QStringLiteral("selectLine_0"), part)))
                        audit("orderAction_" + action + QStringLiteral("_picked"));
                }
            }
        }
        closeAll();
        report();
    }

    void selectMode() {
        const Road into = occupiedTable() + RoadSteps::showOrder(*ui);
        if (run(into)) {
            QQuickItem *line = nullptr;
            if (run({tap(QStringLiteral("selectModeSwitch")), shown(QStringLiteral("selectModeTitle"))})) {
                audit(QStringLiteral("selectMode"));
                if (ui->waitFor([&] { return (line = ui->allStartingWith(QStringLiteral("line_")).value(0)) != nullptr; }) &&
                    tapStill(QStringLiteral("select mode, first line"), tapRow(QStringLiteral("line_"), ui->shownTexts(line).value(0))))
                    audit(QStringLiteral("selectModePicked"));
                if (run({tap(QStringLiteral("selectedActionsButton")), shown(QStringLiteral("selectedActionsSheet"))}))
                    audit(QStringLiteral("selectedActions"));
            }
        }
        closeAll();
        run({tap(QStringLiteral("selectModeSwitch"))});
        report();
    }

    void payment() {
        // The table's order form is not printed: PAYMENT asks about it first.
        if (run(occupiedTable() + RoadSteps::showOrder(*ui) +
                Road{tap(QStringLiteral("paymentButton")), shown(QStringLiteral("orderFormQuestion")), quiet()}))
            audit(QStringLiteral("orderFormQuestion"));
        // "No" leaves the order form as it is and opens the payment screen.
        if (run({until(QStringLiteral("the payment screen is shown"), [](RoadDriver &d) { return d.byName(QStringLiteral("paymentView")) != nullptr; },
                       [](RoadDriver &d) {
                           if (QQuickItem *question = d.byName(QStringLiteral("orderFormQuestion")))
                               if (QQuickItem *no = d.byText(QStringLiteral("Όχι"), question)) d.tap(no);
                       }),
                 quiet()}))
            audit(QStringLiteral("payment"));
        closeAll();
        run({until(QStringLiteral("the payment screen is left"), [](RoadDriver &d) { return !d.byName(QStringLiteral("paymentView")); },
                   [](RoadDriver &d) { if (QQuickItem *b = d.byName(QStringLiteral("paymentViewClose"))) d.tap(b); else d.key(Qt::Key_Escape); })});
        report();
    }

    void receipts() {
        if (isNarrow()) QSKIP("the narrow receipts page is a placeholder");
        if (openPage(6) && run({shown(QStringLiteral("receiptsDesktopView")), quiet()})) {
            audit(QStringLiteral("receipts"));
            QQuickItem *card = nullptr;
            if (ui->waitFor([&] { return (card = ui->allStartingWith(QStringLiteral("receiptCard_")).value(0)) != nullptr; }) &&
                ui->tap(card) && run({shown(QStringLiteral("receiptInfoTitle")), quiet()})) {
                audit(QStringLiteral("receiptDetails"));
                if (run({scrollTo(QStringLiteral("receiptReprint")), tap(QStringLiteral("receiptReprint")), shown(QStringLiteral("receiptAlert"))}))
                    audit(QStringLiteral("receiptQuestion"));
                closeAll();
            }
            if (run({tap(QStringLiteral("receiptsPickDay")), shown(QStringLiteral("datePicker"))})) audit(QStringLiteral("datePicker"));
            closeAll();
        }
        report();
    }

    void tools_data() {
        QTest::addColumn<QString>("navType");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("deposit") << "cashierDeposit" << "depositAction";
        QTest::newRow("fiscalReport") << "fiscalReport" << "fiscalReportPrint";
        QTest::newRow("revenueByUser") << "revenueByUser" << "revenueSearch";
        QTest::newRow("endOfShift") << "endOfShift" << "endOfShiftYes";
    }
    void tools() {
        QFETCH(QString, navType);
        QFETCH(QString, shownName);
        if (openTool(navType) && run({shown(shownName), quiet()})) {
            audit(navType);
            if (navType == QLatin1String("revenueByUser") && run({tap(QStringLiteral("revenueSearch")), shown(QStringLiteral("revenueRow")), quiet()}))
                audit(QStringLiteral("revenueByUserRows"));
        }
        closeAll();
        report();
    }

    void settingsViews_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("deviceSettings") << "endDrawerAppSettings" << "deviceSettingsClose";
        QTest::newRow("viewSettings") << "endDrawerViewSettings" << "viewSettingsClose";
        QTest::newRow("menuEditor") << "endDrawerMenuEditor" << "menuEditorClose";
        QTest::newRow("appReset") << "endDrawerAppReset" << "appResetCancel";
    }
    void settingsViews() {
        QFETCH(QString, entry);
        QFETCH(QString, shownName);
        if (openFromSettings(entry) && run({shown(shownName), quiet()})) audit(QString::fromLatin1(QTest::currentDataTag()));
        closeAll();
        report();
    }

    // Last: the printer question is switched on in the device settings and stays on.
    void printerQuestion() {
        const Road on = {tap(settingsButton()), tap(QStringLiteral("endDrawerAppSettings")),
                         shown(QStringLiteral("deviceSettingsClose"))};
        if (run(on)) {
            if (QQuickItem *box = ui->byNameScrolled(QStringLiteral("deviceSetting_selectInvoicePrinter"))) {
                if (!box->property("checked").toBool()) run({scrollTo(QStringLiteral("deviceSetting_selectInvoicePrinter")),
                                                            tap(QStringLiteral("deviceSetting_selectInvoicePrinter"))});
            } else {
                faults << QStringLiteral("no device setting for the printer question");
            }
            closeAll();
        }
        const Road ask = RoadSteps::openTable(*ui, QStringLiteral("hall"), QStringLiteral("hall-3")) +
                         answerPersons() +
                         RoadSteps::chooseProduct(*ui, QStringLiteral("pc-starters"), QStringLiteral("p-tzatziki")) +
                         RoadSteps::placeItems(*ui) + Road{shown(QStringLiteral("confirmPrinter")), quiet()};
        if (run(ask)) {
            audit(QStringLiteral("printerQuestion"));
            QQuickItem *other = nullptr;
            for (QQuickItem *chip : ui->allStartingWith(QStringLiteral("printer_")))
                if (!chip->property("chosen").toBool()) other = chip;
            if (other && tapStill(QStringLiteral("printer question, another printer"), tap(other->objectName())))
                audit(QStringLiteral("printerQuestionOther"));
        }
        closeAll();
        report();
    }

    void cleanup() {
        closeAll();
        QStringList parts;
        for (auto it = spent().ms.cbegin(); it != spent().ms.cend(); ++it) parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        parts.sort();
        qInfo().noquote() << "time:" << spent().total.elapsed() << "ms (" + parts.join(QStringLiteral(", ")) + ")";
    }
};

QTEST_MAIN(TestLayoutWalk)
#include "tst_layout_walk.moc"

// The main screen's rules: tools offered, menu entries, current entries, what each bar button does, the
// breadcrumb chain, titles, the page table and the texts of the footer and the settings drawer.
#include <QFile>
#include <QtTest>

#include "lang.h"
#include "nav_model.h"
#include "shell_rules.h"
#include "test_support.h"

using namespace shell_rules;

namespace {
// Gives an entry its navType text where it has one and its numeric id otherwise. The tools
// therefore compare as names such as "fiscalReport", in the order the rule returned them.
QStringList ids(const std::vector<NavModel> &entries) {
    QStringList list;
    for (const auto &e : entries) list << (e.navType ? *e.navType : QString::number(e.id));
    return list;
}
// Looks up the entry with id 9, the group whose tools offeredTools filters. If topNav() had no
// such entry, a default NavModel would come back rather than an error, so a surprise in
// toolsOffered may start here.
NavModel toolsGroup() {
    for (const NavModel &e : topNav())
        if (e.id == 9) return e;
    return {};
}
} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data first fills a table,
// and its partner then runs once per row, reading the columns by name with QFETCH. Column names
// and types must therefore agree between the two. Most rows put the expected result in the last
// column.
class TestShellRules : public QObject {
    Q_OBJECT

private slots:
    // Runs before any other slot, so English is already in force when the data tables are built.
    // Expected texts such as "CATALOGUE", "Dine in" and "Menu" depend on that.
    void initTestCase() {
        TestSupport::initApp();
        Lang::instance().load(QStringLiteral("en"));
    }

    void toolsOffered_data() {
        QTest::addColumn<bool>("endOfShift");
        QTest::addColumn<bool>("cashierDeposit");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("expected");
        const QStringList revenue{QStringLiteral("ShowRevenueByUser")};
        // The fiscal report stays on offer with both flags off and no rights at all. The other
        // three tools each need their own flag or right.
        QTest::newRow("nothing allowed") << false << false << QStringList() << QStringList{"fiscalReport"};
        QTest::newRow("deposit only") << false << true << revenue
                                      << QStringList{"cashierDeposit", "fiscalReport", "revenueByUser"};
        QTest::newRow("end of shift only") << true << false << QStringList()
                                           << QStringList{"endOfShift", "fiscalReport"};
        QTest::newRow("everything") << true << true << revenue
                                    << QStringList{"cashierDeposit", "endOfShift", "fiscalReport", "revenueByUser"};
        // The right is matched exactly.
        QTest::newRow("right in other case") << true << true << QStringList{"showrevenuebyuser", "AllowToDeleteSentProducts"}
                                             << QStringList{"cashierDeposit", "endOfShift", "fiscalReport"};
    }
    // The lists are compared in order, so this also fixes the sequence: deposit, end of shift,
    // fiscal report, revenue.
    void toolsOffered() {
        QFETCH(bool, endOfShift);
        QFETCH(bool, cashierDeposit);
        QFETCH(QStringList, rights);
        QFETCH(QStringList, expected);
        QCOMPARE(ids(offeredTools(toolsGroup(), endOfShift, cashierDeposit, rights)), expected);
    }

    void menuEntries_data() {
        // A QVariant column rather than a list, so that the last row can pass an invalid value, as
        // when no setting could be read.
        QTest::addColumn<QVariant>("active");
        QTest::addColumn<QStringList>("expected");
        // The result follows the menu's own order, not that of the active list: 0 comes before 1
        // in the setting, yet entry 1 is shown first. Ids 21, 7 and 8 have no menu entry and drop
        // out without leaving a gap.
        QTest::newRow("stored defaults") << QVariant(QVariantList{0, 1, 21, 6, 7, 8, 9}) << QStringList{"1", "0", "6", "9"};
        QTest::newRow("without tools") << QVariant(QVariantList{0, 1, 6}) << QStringList{"1", "0", "6"};
        QTest::newRow("dine in off") << QVariant(QVariantList{1, 6, 9}) << QStringList{"1", "6", "9"};
        QTest::newRow("drawer example") << QVariant(QVariantList{9, 0, 1}) << QStringList{"1", "0", "9"};
        QTest::newRow("ids without entry") << QVariant(QVariantList{21, 7, 8}) << QStringList{};
        // An invalid value gives an empty menu. It does not fall back to the stored defaults or to
        // all entries.
        QTest::newRow("none read") << QVariant() << QStringList{};
    }
    void menuEntries() {
        QFETCH(QVariant, active);
        QFETCH(QStringList, expected);
        QStringList shown;
        // Only the active list changes from row to row. The remaining arguments are held fixed so
        // that they cannot explain a difference.
        const QVariantList entries = ShellRules().menuEntries(active, true, true, {});
        // A map without an "id" key would read as 0 here, which is also the dine-in entry's id. A
        // stray 0 in a failure may therefore mean a missing key.
        for (const QVariant &e : entries) shown << QString::number(e.toMap().value("id").toInt());
        QCOMPARE(shown, expected);
    }

    // Page index alone does not decide which entry is lit. Pages 1 and 4 serve both dine in and
    // takeaway, so the mode has to settle it there, as the rows for page 4 show.
    void entryCurrent_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("isGroup");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("current");
        QTest::newRow("dine in on table plan") << 0 << false << "dineIn" << 0 << true;
        QTest::newRow("dine in on a table's catalogue") << 0 << false << "dineIn" << 4 << true;
        QTest::newRow("dine in on catalogue") << 0 << false << "dineIn" << 1 << true;
        // Order actions, page 3, belong to the dine-in flow but light no entry, unlike pages 0, 1
        // and 4.
        QTest::newRow("dine in on order actions") << 0 << false << "dineIn" << 3 << false;
        QTest::newRow("takeaway on its catalogue") << 1 << false << "Takeaway" << 1 << true;
        QTest::newRow("takeaway on page 4") << 1 << false << "Takeaway" << 4 << true;
        QTest::newRow("takeaway while dine in on 4") << 1 << false << "dineIn" << 4 << false;
        // The receipts mode is this Greek word even though English is loaded. It is a key to
        // compare as it stands, not a label to translate.
        QTest::newRow("receipts") << 6 << false << QString::fromUtf8("Αποδείξεις") << 6 << true;
        QTest::newRow("dine in on receipts") << 0 << false << QString::fromUtf8("Αποδείξεις") << 6 << false;
        // A group is not matched through mode and index, so the tools entry stays unlit even where
        // the dine-in entry would be current.
        QTest::newRow("tools group not by mode") << 9 << true << "dineIn" << 0 << false;
    }
    void entryCurrent() {
        QFETCH(int, id);
        QFETCH(bool, isGroup);
        QFETCH(QString, mode);
        QFETCH(int, index);
        QFETCH(bool, current);
        QCOMPARE(isEntryCurrent(id, isGroup, mode, index), current);
    }

    // Covers both outcomes of a tap on a menu entry: it is carried out at once, or it is held back
    // as a question. The two kinds use different fields of NavChoice, hence the two text forms.
    void navChoice_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("expected"); // confirm:<mode>:<index> or <setMode>|<reset>|<index>
        QTest::newRow("takeaway") << 1 << true << "Takeaway|0|1";
        // Dine in is the choice that also resets the table category, so the table plan opens at
        // its top level.
        QTest::newRow("dine in") << 0 << true << "dineIn|1|0";
        // An empty setMode means that this choice leaves the mode alone and only selects page 6.
        QTest::newRow("receipts") << 6 << true << "|0|6";
        // Held back, takeaway is remembered by its mode name and has no index, shown here as "-".
        // Dine in and receipts are remembered as "changeIndex" with the page to open.
        // confirmContinue takes the same pair of values once the user agrees.
        QTest::newRow("takeaway with unsent lines") << 1 << false << "confirm:Takeaway:-";
        QTest::newRow("dine in with unsent lines") << 0 << false << "confirm:changeIndex:0";
        QTest::newRow("receipts with unsent lines") << 6 << false << "confirm:changeIndex:6";
    }
    void navChoice() {
        QFETCH(int, id);
        QFETCH(bool, allowed);
        QFETCH(QString, expected);
        const NavChoice c = chooseNavEntry(id, allowed);
        // c.index is optional and may only be dereferenced when set, which is why the dash is
        // chosen first.
        const QString got = c.confirm ? QStringLiteral("confirm:%1:%2").arg(c.changeMode, c.index ? QString::number(*c.index) : "-")
                                      : QStringLiteral("%1|%2|%3").arg(c.setMode).arg(int(c.resetTableCategory)).arg(c.selectIndex);
        QCOMPARE(got, expected);
    }

    // The second half of a held-back choice. What navChoice expects as "confirm:changeIndex:6"
    // arrives here as "changeIndex" with 6 and must end in selecting page 6.
    void continueSteps_data() {
        QTest::addColumn<QString>("changeMode");
        QTest::addColumn<int>("index"); // -1: none
        QTest::addColumn<bool>("changeModeStep");
        QTest::addColumn<int>("select");
        // Takeaway needs two steps, a change of mode and then page 1. The other rows only select a
        // page or do nothing.
        QTest::newRow("takeaway") << "Takeaway" << -1 << true << 1;
        QTest::newRow("tables") << "Tables" << -1 << false << 0;
        QTest::newRow("receipts") << "changeIndex" << 6 << false << 6;
        // Without an index there is nowhere to go, so -1 is returned and must not be used as a
        // page.
        QTest::newRow("changeIndex without index") << "changeIndex" << -1 << false << -1;
        // An unknown mode ignores the index it came with: 3 is passed, but nothing is selected.
        QTest::newRow("unknown mode") << "Somewhere" << 3 << false << -1;
    }
    void continueSteps() {
        QFETCH(QString, changeMode);
        QFETCH(int, index);
        QFETCH(bool, changeModeStep);
        QFETCH(int, select);
        // Turns the table's -1 into an empty optional. The other arm must be written as
        // std::optional<int>, because std::nullopt and a plain int have no common type for the
        // conditional operator.
        const auto s = confirmContinue(changeMode, index < 0 ? std::nullopt : std::optional<int>(index));
        QCOMPARE(s.changeMode, changeModeStep);
        QCOMPARE(s.selectIndex, select);
    }

    // The leading button is either the menu or a way back. Its action text tells the caller which
    // handler to run, so it is checked together with the icon and the tooltip.
    void leading_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("category");
        QTest::addColumn<QString>("expected"); // icon|tooltip|action
        QTest::newRow("table plan") << "main" << "dineIn" << 0 << false << "menu|Menu|openDrawer";
        // On the table plan an open category turns the menu button into a back button that leaves
        // the category.
        QTest::newRow("table plan with category") << "main" << "dineIn" << 0 << true << "back|Back|categoryBack";
        // The tooltip of the dine-in back button ends in a space, unlike that of the other back
        // buttons. The comparison is exact, so the space must stay in the expected text.
        QTest::newRow("dine-in catalogue") << "main" << "dineIn" << 1 << true << "back|Back |dineInBack";
        // Page 1 is the starting page of takeaway, so it offers the drawer, while the same page in
        // dine in leads back.
        QTest::newRow("takeaway catalogue") << "main" << "Takeaway" << 1 << false << "menu|Menu|openDrawer";
        QTest::newRow("takeaway order") << "main" << "Takeaway" << 18 << false << "back|Back|takeawayBack";
        QTest::newRow("receipts") << "main" << QString::fromUtf8("Αποδείξεις") << 6 << false << "menu|Menu|openDrawer";
        QTest::newRow("product page on takeaway catalogue") << "productView" << "Takeaway" << 1 << false
                                                            << "back|Back|closePage";
        // At a table the dine-in rule wins over the product page's own closePage. In takeaway, the
        // row above, the page's rule wins.
        QTest::newRow("product page at a table") << "productEdit" << "dineIn" << 4 << false << "back|Back |dineInBack";
    }
    void leading() {
        QFETCH(QString, page);
        QFETCH(QString, mode);
        QFETCH(int, index);
        QFETCH(bool, category);
        QFETCH(QString, expected);
        const auto b = leadingButton(page, mode, index, category);
        QCOMPARE(QStringList({b.icon, b.tooltip, b.action}).join('|'), expected);
    }

    // Back steps chain: from 19 or 20 to the order on 18, and from there to the catalogue on 1. A
    // page outside this chain yields -1, meaning no target.
    void takeawayBack() {
        QCOMPARE(takeawayBackTarget(18), 1);
        QCOMPARE(takeawayBackTarget(19), 18);
        QCOMPARE(takeawayBackTarget(20), 18);
        QCOMPARE(takeawayBackTarget(4), -1);
    }

    void dineInBackSteps_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("productCategory");
        QTest::addColumn<QString>("expected"); // confirm | select:<n>,reset
        // Going back from page 1 leaves the table, so unsent lines raise the question first. No
        // page has been chosen at that point.
        QTest::newRow("catalogue with unsent lines") << 1 << false << false << "confirm";
        QTest::newRow("catalogue") << 1 << true << false << "select:0,reset";
        // With a product category open, back stays on page 1 and only resets the view. It takes
        // another press to reach the table plan.
        QTest::newRow("catalogue, category open") << 1 << true << true << "select:1,reset";
        QTest::newRow("order") << 2 << true << false << "select:1,reset";
        // Leaving the order for the catalogue of the same table does not ask.
        QTest::newRow("order with unsent lines") << 2 << false << false << "select:1,reset";
        // From order actions back leads to the order of the same table, so unsent lines are no
        // reason to ask here either.
        QTest::newRow("order actions") << 3 << false << false << "select:2,reset";
    }
    void dineInBackSteps() {
        QFETCH(int, index);
        QFETCH(bool, allowed);
        QFETCH(bool, productCategory);
        QFETCH(QString, expected);
        const auto b = dineInBack(QStringLiteral("dineIn"), index, allowed, productCategory);
        // A confirm result is reported alone, because selectIndex and resetTableView only matter
        // when the step is carried out at once.
        const QString got = b.confirm ? QStringLiteral("confirm")
                                      : QStringLiteral("select:%1%2").arg(b.selectIndex).arg(b.resetTableView ? ",reset" : "");
        QCOMPARE(got, expected);
    }

    void titles_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        // The language object is read while the table is being built, so this row follows whatever
        // language is loaded at that moment. The literal titles below hold for English only.
        QTest::newRow("0") << "main" << 0 << Lang::current().tables();
        QTest::newRow("1") << "main" << 1 << "CATALOGUE";
        QTest::newRow("18") << "main" << 18 << "TAKEAWAY: ORDER";
        QTest::newRow("19") << "main" << 19 << "ON HOLD";
        QTest::newRow("20") << "main" << 20 << Lang::current().order_info();
        // Pages 12 and 21 have no title. An empty text is the agreed answer, not a missing
        // translation.
        QTest::newRow("12") << "main" << 12 << "";
        QTest::newRow("21") << "main" << 21 << "";
        // A product page shows the product's name, passed as the last argument, in place of the
        // title its index would give.
        QTest::newRow("product") << "productView" << 1 << "Souvlaki";
        // The index would mean "CATALOGUE" on the main page. An unknown page name must not fall
        // through to that title.
        QTest::newRow("unknown page") << "other" << 1 << "";
    }
    void titles() {
        QFETCH(QString, page);
        QFETCH(int, index);
        QFETCH(QString, title);
        QCOMPARE(appTitle(page, index, QStringLiteral("Souvlaki")), title);
    }

    void greekTitleHasNoAccents() {
        Lang::instance().load(QStringLiteral("el"));
        const QString title = appTitle(QStringLiteral("main"), 3, QString());
        // English is restored before the first check, since a failing QVERIFY or QCOMPARE returns
        // from the function at once. Restoring it later would leave the following tests running in
        // Greek after a failure.
        Lang::instance().load(QStringLiteral("en"));
        // An empty title would pass both checks below, so it has to be ruled out first.
        QVERIFY(!title.isEmpty());
        QCOMPARE(title, title.toUpper());
        // The capitals check alone is not enough, because toUpper() turns "ά" into "Ά" and keeps
        // the accent. Each accented capital is therefore looked for by itself.
        for (QChar c : QStringLiteral("ΆΈΉΊΌΎΏ")) QVERIFY2(!title.contains(c), qPrintable(title));
    }

    // The bar is 70 high without the summary row and 90 with room for it. Height and content are
    // decided separately, so the room can be there while the row is still empty.
    void summaryAndHeight_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("table");
        QTest::addColumn<bool>("tableData");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("takeaway");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("height");
        QTest::newRow("no table") << "dineIn" << false << false << false << 0 << "" << 70;
        QTest::newRow("table") << "dineIn" << true << true << false << 0 << "table" << 90;
        // A chosen table already gets the taller bar before its data has arrived, so the bar keeps
        // its height when the summary appears.
        QTest::newRow("table loading its data") << "dineIn" << true << false << false << 0 << "" << 90;
        QTest::newRow("takeaway order") << "Takeaway" << false << false << false << 1 << "takeaway" << 90;
        // Takeaway keeps the row's room while it loads and before its first product.
        QTest::newRow("takeaway loading") << "Takeaway" << false << false << true << 1 << "" << 90;
        QTest::newRow("no takeaway order") << "Takeaway" << false << false << false << 0 << "" << 90;
        // The receipts mode ignores a table and a takeaway order that are still around: no summary
        // and the low bar.
        QTest::newRow("receipts") << QString::fromUtf8("Αποδείξεις") << true << true << false << 1 << "" << 70;
    }
    void summaryAndHeight() {
        QFETCH(QString, mode);
        QFETCH(bool, table);
        QFETCH(bool, tableData);
        QFETCH(bool, loading);
        QFETCH(int, takeaway);
        QFETCH(QString, summary);
        QFETCH(int, height);
        QCOMPARE(summaryKind(QStringLiteral("main"), mode, table, tableData, loading, takeaway), summary);
        // A product page shows no summary in any of these states. appBarHeight takes no page
        // argument, so its result is the same there as on the main page.
        QCOMPARE(summaryKind(QStringLiteral("productView"), mode, table, tableData, loading, takeaway), QString());
        QCOMPARE(appBarHeight(mode, table, loading, takeaway), height);
    }

    void takeawayName_data() {
        QTest::addColumn<QString>("customerLast"); // null: no customer
        QTest::addColumn<QString>("callName");     // null: no take-away data
        QTest::addColumn<QString>("expected");
        // The customer wins over the call name and is written last name first. The leading space
        // is part of the result, so a caller can append it straight to other text.
        QTest::newRow("customer before call name") << "Papas" << "Nick" << " Papas Maria";
        QTest::newRow("call name") << QString() << "Nick" << " Nick";
        // A call name holding the word "null" counts as absent, just like no take-away data at
        // all.
        QTest::newRow("call name null text") << QString() << "null" << "";
        QTest::newRow("nothing") << QString() << QString() << "";
    }
    void takeawayName() {
        QFETCH(QString, customerLast);
        QFETCH(QString, callName);
        QFETCH(QString, expected);
        OrderModel order;
        // Tests for a null string, not an empty one. Only a null column leaves the optional member
        // unset; an empty text would still create the customer.
        if (!customerLast.isNull()) {
            CustomerModel customer;
            customer.lastName = customerLast;
            customer.firstName = QStringLiteral("Maria");
            order.customer = customer;
        }
        if (!callName.isNull()) {
            TakeAwayDataModel data;
            data.callName = callName;
            order.takeAwayData = data;
        }
        QCOMPARE(takeawaySummaryName(order), expected);
    }

    void bottomBars_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("kind");
        // The position of the lit button within the bar, not a page index; -1 means that none is
        // lit.
        QTest::addColumn<int>("current");
        QTest::newRow("table plan") << "dineIn" << 0 << "dineIn" << 0;
        QTest::newRow("catalogue") << "dineIn" << 1 << "dineIn" << 1;
        QTest::newRow("order") << "dineIn" << 2 << "dineIn" << 2;
        QTest::newRow("order actions") << "dineIn" << 3 << "dineIn" << -1;
        // Page 4 has no bar in dine in, but in takeaway it keeps the bar with no button lit, as a
        // later row shows.
        QTest::newRow("page 4") << "dineIn" << 4 << "" << -1;
        // Button positions do not follow page numbers: page 19 lights button 1 and page 18 lights
        // button 3.
        QTest::newRow("takeaway on hold") << "Takeaway" << 19 << "takeaway" << 1;
        QTest::newRow("takeaway order") << "Takeaway" << 18 << "takeaway" << 3;
        QTest::newRow("takeaway page 4") << "Takeaway" << 4 << "takeaway" << -1;
        QTest::newRow("receipts") << QString::fromUtf8("Αποδείξεις") << 6 << "" << -1;
        QTest::newRow("delivery") << "Delivery" << 5 << "" << -1;
    }
    void bottomBars() {
        QFETCH(QString, mode);
        QFETCH(int, index);
        QFETCH(QString, kind);
        QFETCH(int, current);
        QCOMPARE(bottomBarKind(mode, index), kind);
        // The position is only compared when the row expects that bar. For rows with an empty kind
        // the value in the current column is not checked.
        if (kind == QLatin1String("dineIn")) QCOMPARE(dineInCurrent(index), current);
        if (kind == QLatin1String("takeaway")) QCOMPARE(takeawayCurrent(index), current);
    }

    // A tap either switches the page, asks first or is kept pending. Unsent lines matter for the
    // way to the tables, which leaves the current table, but not for the catalogue.
    void dineInTaps_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("table");
        QTest::addColumn<QString>("action");
        QTest::newRow("tables with unsent lines") << 0 << false << true << "confirm";
        QTest::newRow("tables") << 0 << true << true << "switch";
        // The order page needs a table. Without one the tap is held as pending instead of being
        // refused or opening an empty page.
        QTest::newRow("order without table") << 2 << true << false << "pending";
        QTest::newRow("catalogue with unsent lines") << 1 << false << true << "switch";
        QTest::newRow("tables without table") << 0 << true << false << "switch";
    }
    void dineInTaps() {
        QFETCH(int, page);
        QFETCH(bool, allowed);
        QFETCH(bool, table);
        QFETCH(QString, action);
        QCOMPARE(dineInTap(page, allowed, table).action, action);
    }

    void crumbChain_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("productCategory");
        QTest::addColumn<QString>("tableCategoryId");
        QTest::addColumn<QString>("tableCategoryName");
        QTest::addColumn<bool>("table");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("table plan") << "dineIn" << QString() << QString() << QString() << false << QStringList{"Dine in"};
        QTest::newRow("table chosen") << "dineIn" << QString() << "c1" << "Garden" << true
                                      << QStringList{"Dine in", "Garden", "T4"};
        // The category crumb depends on the id, not on the name. A name left over without an id
        // must not appear in the chain.
        QTest::newRow("name without category id") << "dineIn" << QString() << QString() << "Garden" << true
                                                  << QStringList{"Dine in", "T4"};
        // Takeaway ignores the table and its category even when both are still set.
        QTest::newRow("takeaway") << "Takeaway" << QString() << "c1" << "Garden" << true << QStringList{"Takeaway"};
        QTest::newRow("takeaway category") << "Takeaway" << "Drinks" << QString() << QString() << false
                                           << QStringList{"Takeaway", "Drinks"};
        // Receipts has no chain at all, though every other value in the row could supply a crumb.
        QTest::newRow("receipts") << QString::fromUtf8("Αποδείξεις") << "Drinks" << "c1" << "Garden" << true
                                  << QStringList{};
    }
    void crumbChain() {
        QFETCH(QString, mode);
        QFETCH(QString, productCategory);
        QFETCH(QString, tableCategoryId);
        QFETCH(QString, tableCategoryName);
        QFETCH(bool, table);
        QFETCH(QStringList, expected);
        QStringList got;
        for (const Crumb &c : crumbs(mode, productCategory, tableCategoryId, tableCategoryName, table, QStringLiteral("T4")))
            got << c.text;
        QCOMPARE(got, expected);
    }

    // The outline runs down the left side, along the bottom and back up the right. For 100 by 40
    // the right edge is notched 10 deep at half height, at (90, 20). With false the left edge has
    // a tip of the same depth at (0, 20), so a crumb placed 10 over its neighbour fills that
    // neighbour's notch exactly. The order of the points counts too.
    void crumbShape() {
        QCOMPARE(crumbOutline(100, 40, true), (QList<QPointF>{{0, 0}, {0, 40}, {100, 40}, {90, 20}, {100, 0}}));
        QCOMPARE(crumbOutline(100, 40, false),
                 (QList<QPointF>{{10, 0}, {0, 20}, {10, 40}, {100, 40}, {90, 20}, {100, 0}}));
    }

    void rightBox() {
        // On page 3 the way back takes the place of the "more" button, so the two must not both
        // answer true for the same state.
        QVERIFY(showOrderActionsBack("dineIn", true, 3));
        QVERIFY(!showMoreButton("dineIn", true, 3));
        QVERIFY(showMoreButton("dineIn", true, 4));
        QVERIFY(!showMoreButton("dineIn", false, 4));
        QVERIFY(showTakeawayGroup("Takeaway", false, false));
        QVERIFY(!showTakeawayGroup("Takeaway", true, false));
        QVERIFY(!showTakeawayGroup("Takeaway", false, true));
        // The header needs at least one takeaway order. The last check shows that one order is
        // still not enough while the fourth argument is true.
        QVERIFY(!showTakeawayHeader("Takeaway", false, false, false, 0));
        QVERIFY(showTakeawayHeader("Takeaway", false, false, false, 1));
        QVERIFY(!showTakeawayHeader("Takeaway", false, false, true, 1));
    }

    void signOut_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("takeaway");
        QTest::addColumn<bool>("asks");
        // The takeaway count only matters in takeaway mode, so one open order does not make dine
        // in ask.
        QTest::newRow("dine in") << "dineIn" << 1 << false;
        QTest::newRow("takeaway without order") << "Takeaway" << 0 << false;
        QTest::newRow("takeaway with order") << "Takeaway" << 1 << true;
        // Receipts asks even with a count of 0, so the question cannot be reduced to whether an
        // order exists.
        QTest::newRow("receipts page") << QString::fromUtf8("Αποδείξεις") << 0 << true;
    }
    void signOut() {
        QFETCH(QString, mode);
        QFETCH(int, takeaway);
        QFETCH(bool, asks);
        QCOMPARE(signOutAsks(mode, takeaway), asks);
    }

    void languages() {
        QCOMPARE(languageLabelForCode("el"), QString::fromUtf8("Ελληνικά"));
        QCOMPARE(languageLabelForCode("en"), QStringLiteral("English"));
        QCOMPARE(languageLabelForCode("es"), QString::fromUtf8("Español"));
        // An empty or unknown code gives an empty label, not the code itself and not a default
        // language.
        QCOMPARE(languageLabelForCode(""), QString());
        QCOMPARE(languageLabelForCode("xx"), QString());
        // A key in capitals meets its code in small letters; the label is shown in capitals without accents.
        QCOMPARE(languageMenuLabel("EL"), QString::fromUtf8("ΕΛΛΗΝΙΚΑ"));
        // Only the Greek accents go; the tilde of Ñ belongs to the letter and stays.
        QCOMPARE(languageMenuLabel("Es"), QString::fromUtf8("ESPAÑOL"));
        QCOMPARE(languageMenuLabel(""), QString());
        const QVariantList list{QVariantMap{{"key", "EN"}, {"value", 1}}, QVariantMap{{"key", "EL"}, {"value", 2}},
                                QVariantMap{{"key", "ES"}, {"value", QVariant()}}};
        // The result is the position in the list, not the language's value: the text "2" matches
        // the number 2 in the second entry, which is row 1.
        QCOMPARE(chosenLanguage(list, "2"), 1);
        QCOMPARE(chosenLanguage(list, "7"), -1);
        // An empty choice matches nothing, although the last entry's unset value would also read
        // as an empty text.
        QCOMPARE(chosenLanguage(list, ""), -1);
    }

    void clock() {
        // A fixed Monday with 30 seconds on the clock. Day and month are written without leading
        // zeros, and the seconds are cut off, not rounded up to 14:08.
        const QDateTime monday(QDate(2029, 3, 5), QTime(14, 7, 30));
        QCOMPARE(clockText(monday, "el"), QString::fromUtf8("Δευτέρα 5/3 14:07"));
        QCOMPARE(clockText(monday, "en"), QStringLiteral("Monday 5/3 14:07"));
    }

    void clockRedrawsAtTheTurnOfTheMinute_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("wait");
        // Exactly on the minute the wait is a full 60000 ms. A wait of 0 would fire again at once,
        // for as long as that instant lasted.
        QTest::newRow("on the minute: a whole minute") << QTime(14, 7, 0) << 60000;
        QTest::newRow("half past") << QTime(14, 7, 30) << 30000;
        QTest::newRow("a moment before") << QTime(14, 7, 59, 999) << 1;
        // 45 seconds and 250 ms have passed, so 60000 - 45250 = 14750 ms remain. The sum also has
        // to work when the next minute falls on the next day.
        QTest::newRow("before midnight") << QTime(23, 59, 45, 250) << 14750;
    }
    void clockRedrawsAtTheTurnOfTheMinute() {
        QFETCH(QTime, time);
        QFETCH(int, wait);
        const QDateTime now(QDate(2029, 3, 5), time);
        QCOMPARE(msToNextMinute(now), wait);
        // The redraw falls in the next minute, never the same one.
        QCOMPARE(now.addMSecs(wait).time().second(), 0);
        QCOMPARE(now.addMSecs(wait).time().msec(), 0);
    }

    // A press can only toggle the theme, not set it. Pressing the button of the theme already in
    // force must therefore do nothing, or it would switch to the other one.
    void themeButtons() {
        QVERIFY(!themeButtonToggles(true, true));  // dark pressed while dark: nothing
        QVERIFY(themeButtonToggles(false, true));  // light pressed while dark: toggles
        QVERIFY(themeButtonToggles(true, false));
        QVERIFY(!themeButtonToggles(false, false));
    }

    void noticeColours() {
        QCOMPARE(noticeColorRole("success"), QStringLiteral("tertiary"));
        QCOMPARE(noticeColorRole("error"), QStringLiteral("error"));
        // Compares the two roles with each other, so a warning and an info notice must share a
        // colour whichever role that is.
        QCOMPARE(noticeColorRole("warning"), noticeColorRole("info"));
        QCOMPARE(noticeColorRole("anything"), QStringLiteral("primary"));
    }

    // With the icon font a name is its own ligature but for the screens' own names; without it a symbol
    // stands in, or nothing: a ligature name drawn in the text font would show as a word.
    void iconTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("iconFont");
        QTest::addColumn<QString>("text");
        QTest::newRow("ligature") << "receipt" << true << "receipt";
        QTest::newRow("a screen's own name") << "back" << true << "arrow_back";
        // With the icon font, a name that is not one of the screens' own is passed on unchanged,
        // so new ligatures need no entry in the rules.
        QTest::newRow("unknown, icon font") << "kebab_dining" << true << "kebab_dining";
        QTest::newRow("symbol") << "delete" << false << QString(QChar(0x2715));
        QTest::newRow("a screen's own name, symbol") << "app_reset" << false << QString(QChar(0x21BB));
        QTest::newRow("no symbol") << "timer" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }
    void iconTexts() {
        QFETCH(QString, name);
        QFETCH(bool, iconFont);
        QFETCH(QString, text);
        QCOMPARE(iconText(name, iconFont), text);
    }

    void pageTable() {
        // The position in this list is the page index used throughout the tests, for example 18
        // for the takeaway order. Indexes 9 to 16 are placeholders that keep the later pages at
        // their numbers, so a page must not be inserted in between.
        const QStringList expected{"TableCategoriesView", "ProductCategoriesView", "OrderView", "OrderSettingsView",
                                   "Takeaway", "Delivery", "Receipts", "OrderList", "Reports", "NotAvailable",
                                   "NotAvailable", "NotAvailable", "NotAvailable", "NotAvailable", "NotAvailable",
                                   "NotAvailable", "NotAvailable", "Dashboard", "TakeawayOrder", "OnholdList",
                                   "TakeawayOrderInfo", "WebOrdersView"};
        QStringList names;
        for (int i = 0; i < kPageCount; ++i) names << pageName(i);
        QCOMPARE(names, expected);
        // An index outside the table, below or above, falls back to the placeholder page.
        QCOMPARE(pageName(-1), QStringLiteral("NotAvailable"));
        QCOMPARE(pageName(99), QStringLiteral("NotAvailable"));
        // Every page resolves to its own file of the module.
        for (int i = 0; i < kPageCount; ++i) {
            const QUrl url = pageSource(i);
            // QFile does not understand qrc: addresses. A colon before the path gives the resource
            // form it can open, such as ":/App/OrderView.qml".
            QVERIFY2(QFile::exists(QLatin1Char(':') + url.path()), qPrintable(url.toString()));
            QCOMPARE(url.fileName(), pageName(i) + QStringLiteral(".qml"));
        }
        QCOMPARE(pageSource(12), QUrl("qrc:/App/NotAvailable.qml"));
    }
};

// Supplies main() and runs the slots above. The include that follows is needed because a class
// with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestShellRules)
#include "tst_shell_rules.moc"

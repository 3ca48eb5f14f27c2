// The phone order screen's rules: what replaces the screen while the order store works or waits for an
// access, the chips of its top row, and the access reset that the screen runs when it is made.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include "app_main.h"
#include "order_access_state.h"
#include "order_view_rules.h"
#include "order_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_support.h"

using namespace order_view;

// The macro has to stand at global scope, so the type is spelled with its namespace although the
// using line is already in force. The registration lets Content values travel through addColumn
// and QFETCH.
Q_DECLARE_METATYPE(order_view::Content)

namespace {
// A table as the table store holds it: `persons` < -1 leaves the number out; `customer` "last/first/company",
// "" none; `hasOrder` false gives no server order.
std::optional<TableModel> table(qint64 persons, bool hasOrder, const QString &comments = QString(),
                                const QString &customer = QString()) {
    // A persons value of -1 is still stored, so a row can test a negative number; -2 leaves the
    // field unset.
    TableModel t;
    t.id = QStringLiteral("t-1");
    if (persons >= -1) t.numberOfPersons = persons;
    if (hasOrder) {
        auto order = std::make_shared<OrderModel>();
        // The test is for null, not empty: passing "" gives an empty but non-null string, so the
        // order carries an empty comment, while the default QString() leaves the field untouched.
        if (!comments.isNull()) order->comments = comments;
        if (!customer.isEmpty()) {
            // split keeps empty parts, so "Kafeneio//company" gives three fields and an empty
            // first name, while "Kafeneio" gives one field and leaves the first name unset.
            // value() returns an empty string past the end, so a short text is simply not a
            // company.
            const QStringList f = customer.split(QLatin1Char('/'));
            CustomerModel c;
            c.lastName = f.value(0);
            if (f.size() > 1) c.firstName = f.value(1);
            c.isCompany = f.value(2) == QLatin1String("company");
            order->customer = c;
        }
        t.dineInOrder = order;
    }
    return t;
}
} // namespace

// The first two tests run the plain functions content() and chips() over tables of rows. The last
// two work on the live stores from ServiceLocator, so they set the state they rely on before they
// check anything.
class TestOrderViewRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::initApp(); }

    // Taken together, the rows say that either loading flag gives Progress once there are lines or
    // an access is needed. Without both, loading leaves the tabs in place. Blank needs all three:
    // access needed, no lines and nothing running.
    void whatTheScreenShows_data() {
        QTest::addColumn<bool>("hasLines");
        QTest::addColumn<bool>("loadingOrder");
        QTest::addColumn<bool>("isLoading");
        QTest::addColumn<bool>("needAccess");
        QTest::addColumn<Content>("expected");
        QTest::newRow("lines, idle") << true << false << false << false << Content::Tabs;
        QTest::newRow("lines, loading the order") << true << true << false << false << Content::Progress;
        QTest::newRow("lines, store action running") << true << false << true << false << Content::Progress;
        QTest::newRow("no lines while the order loads") << false << true << true << false << Content::Tabs;
        QTest::newRow("no lines, idle") << false << false << false << false << Content::Tabs;
        QTest::newRow("access needed, no lines, idle") << false << false << false << true << Content::Blank;
        QTest::newRow("access needed, no lines, loading") << false << true << false << true << Content::Progress;
        QTest::newRow("access needed, no lines, store busy") << false << false << true << true << Content::Progress;
        QTest::newRow("access needed with lines, idle") << true << false << false << true << Content::Tabs;
        QTest::newRow("access needed with lines, loading") << true << false << true << true << Content::Progress;
    }
    void whatTheScreenShows() {
        QFETCH(bool, hasLines);
        QFETCH(bool, loadingOrder);
        QFETCH(bool, isLoading);
        QFETCH(bool, needAccess);
        QFETCH(Content, expected);
        QCOMPARE(content(hasLines, loadingOrder, isLoading, needAccess), expected);
    }

    // The rows hold every chip value except customerSet, which the test derives from the icon and
    // initials. In these rows the width is 28 only for a lone "K."; empty initials, "K. A." and "
    // A." with its leading space all expect 45.
    void chipsOfTheTopRow_data() {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<std::optional<TableModel>>("data");
        QTest::addColumn<int>("persons");
        QTest::addColumn<bool>("personsSet");
        QTest::addColumn<QString>("personsText");
        QTest::addColumn<QString>("comments");
        QTest::addColumn<bool>("commentsSet");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("initials");
        QTest::addColumn<int>("initialsWidth");
        QTest::addColumn<bool>("tapsAct");

        QTest::newRow("no table data") << false << std::optional<TableModel>() << 0 << false << "" << "" << false
                                       << "person" << "" << 45 << false;
        // A selected table is not enough for taps to act: without a server order tapsAct stays
        // false, though the number of persons is still shown.
        QTest::newRow("table without server order: taps do nothing")
            << true << table(4, false) << 4 << true << "4 " << "" << false << "person" << "" << 45 << false;
        QTest::newRow("server order, no persons, no comments")
            << true << table(-2, true) << 0 << false << "" << "" << false << "person" << "" << 45 << true;
        QTest::newRow("zero persons is unset") << true << table(0, true) << 0 << false << "" << "" << false << "person"
                                               << "" << 45 << true;
        // Only zero or a missing number counts as unset here, so -1 gives personsSet true with an
        // empty text.
        QTest::newRow("a negative number is set but not written")
            << true << table(-1, true) << -1 << true << "" << "" << false << "person" << "" << 45 << true;
        QTest::newRow("empty comments are unset") << true << table(2, true, "") << 2 << true << "2 " << "" << false
                                                  << "person" << "" << 45 << true;
        QTest::newRow("comments and a person") << true << table(2, true, "no salt", "Kostas/Anna") << 2 << true << "2 "
                                               << "no salt" << true << "person" << "K. A." << 45 << true;
        QTest::newRow("company without first name")
            << true << table(3, true, QString(), "Kafeneio//company") << 3 << true << "3 " << "" << false << "business"
            << "K." << 28 << true;
        QTest::newRow("first name absent") << true << table(3, true, QString(), "Kafeneio") << 3 << true << "3 " << ""
                                           << false << "person" << "K." << 28 << true;
        QTest::newRow("empty last name gives only the first name's part")
            << true << table(1, true, QString(), "/Anna") << 1 << true << "1 " << "" << false << "person" << " A." << 45
            << true;
        // The chips keep showing the data they are given; losing the selection turns off only the
        // taps.
        QTest::newRow("selection reset while data remains")
            << false << table(2, true) << 2 << true << "2 " << "" << false << "person" << "" << 45 << false;
    }
    void chipsOfTheTopRow() {
        QFETCH(bool, selected);
        QFETCH(std::optional<TableModel>, data);
        const Chips c = chips(selected, data);
        // QTEST compares against the named column of the current row, so each string must match an
        // addColumn name exactly.
        QTEST(c.persons, "persons");
        QTEST(c.personsSet, "personsSet");
        QTEST(c.personsText, "personsText");
        QTEST(c.comments, "comments");
        QTEST(c.commentsSet, "commentsSet");
        QTEST(c.customerIcon, "icon");
        QTEST(c.customerInitials, "initials");
        QTEST(c.initialsWidth, "initialsWidth");
        QTEST(c.tapsAct, "tapsAct");
        // A company counts as a set customer even if it has no initials; a person needs initials.
        // "Kafeneio//company" is set on both grounds, a table without a customer on neither.
        QCOMPARE(c.customerSet, !c.customerInitials.isEmpty() || c.customerIcon == QLatin1String("business"));
    }

    // The store's reset ends a refused deletion's state and passes through "loading" once.
    void resetNeedAccessClearsTheAccessState() {
        auto *orders = ServiceLocator::get<OrderViewModel>();
        auto *access = ServiceLocator::get<OrderAccessState>();
        // The access values are written to OrderAccessState but read back through OrderViewModel,
        // so the test also checks that the two share this state.
        access->setNeedAccess(true);
        access->setAccessType(QStringLiteral("removeItem"));
        access->setAccessError(QStringLiteral("403"));
        orders->setPendingOrder(std::make_shared<OrderModel>());
        QVERIFY(orders->needAccess());

        // The spy must exist before the reset, or the signals would be missed. The two expected
        // ones are loading going on and then off again.
        QSignalSpy loading(orders, &OrderViewModel::isLoadingChanged);
        orders->resetNeedAccess();
        QVERIFY(!orders->needAccess());
        QVERIFY(orders->accessType().isNull());
        QVERIFY(orders->accessError().isNull());
        QVERIFY(!orders->pendingOrder());
        QCOMPARE(loading.count(), 2);
        QVERIFY(!orders->isLoading());
    }

    // Made as a page is made: the screen clears a pending access and follows the table store's data.
    void theScreenStateClearsAccessAndFollowsTheTable() {
        auto *orders = ServiceLocator::get<OrderViewModel>();
        auto *tables = ServiceLocator::get<TableCategoryViewModel>();
        // Access is made pending before the QML object exists, because the reset runs when that
        // object is created.
        ServiceLocator::get<OrderAccessState>()->setNeedAccess(true);
        tables->setSelectedTableValue(QString());

        // Locals are destroyed in reverse order, so the engine must be declared before the
        // component and the state that depend on it.
        QQmlEngine engine;
        prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData("import App\nOrderViewState {}", QUrl(QStringLiteral("qrc:/tests/State.qml")));
        // create() hands ownership to the caller and returns null on failure, in which case the
        // next check prints the component's errors.
        std::unique_ptr<QObject> state(component.create());
        QVERIFY2(state, qPrintable(component.errorString()));
        QVERIFY(!orders->needAccess());
        // The access flag is already clear straight after creation, but loading may go on in the
        // event loop. Waiting for it keeps a running load from showing as progress in the next
        // check.
        QTRY_VERIFY(!orders->loadingOrder());
        QCOMPARE(state->property("content").toString(), QStringLiteral("tabs"));
        QCOMPARE(state->property("tapsAct").toBool(), false);

        // Taps need both the selected value and data with an order, so both are set. The results
        // are compared without waiting, so the state must follow the store at once: 5 becomes "5 "
        // and "Papas/Nikos" becomes "P. N.".
        tables->setSelectedTableValue(QStringLiteral("t-1"));
        tables->setSelectedTableData(table(5, true, "window", "Papas/Nikos"));
        QCOMPARE(state->property("personsText").toString(), QStringLiteral("5 "));
        QCOMPARE(state->property("customerInitials").toString(), QStringLiteral("P. N."));
        QCOMPARE(state->property("commentsSet").toBool(), true);
        QCOMPARE(state->property("tapsAct").toBool(), true);
        // Both are cleared again, which turns the taps off and leaves no chosen table behind in
        // the store, which this test does not own.
        tables->setSelectedTableValue(QString());
        tables->setSelectedTableData(std::nullopt);
        QCOMPARE(state->property("tapsAct").toBool(), false);
    }
};

// The generated main runs the private slots in declaration order, calling each _data slot before
// the test of the same name.
QTEST_MAIN(TestOrderViewRules)
#include "tst_order_view_rules.moc"

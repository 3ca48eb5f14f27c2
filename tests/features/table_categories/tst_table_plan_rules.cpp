// What the table plan shows when, and when a tap on a table asks for the number of persons.
#include <QtTest>

#include "app_viewmodel.h"
#include "order_dialog_rules.h"
#include "table_plan_rules.h"
#include "test_support.h"

// Checks the plan's display and persons rules, mostly as plain functions fed from data tables.
// Each _data method fills rows that QtTest hands one by one to the method of the same name, where
// QFETCH reads them by column name and type. Row values are matched to columns by position, so a
// new column must be added to all rows in the same place. One test differs: it sends initial data
// through the real AppViewModel and watches TablePlanRules follow it.
class TestTablePlanRules : public QObject {
    Q_OBJECT

private slots:
    // The rows fix the precedence: a search gives the grid even while tables load and a request
    // runs. Without a search, loading gives the loader, and a category's tables appear only when
    // no request is running.
    void desktop_data() {
        QTest::addColumn<bool>("searching");
        QTest::addColumn<bool>("tables");
        QTest::addColumn<bool>("loadingTables");
        QTest::addColumn<bool>("requesting");
        QTest::addColumn<QString>("content");
        QTest::newRow("search wins over loading") << true << false << true << true << "grid";
        QTest::newRow("category's tables") << false << true << false << false << "grid";
        QTest::newRow("tables while a request runs: hint") << false << true << false << true << "hint";
        QTest::newRow("tables loading") << false << true << true << false << "loader";
        QTest::newRow("nothing chosen") << false << false << false << false << "hint";
    }
    void desktop() {
        QFETCH(bool, searching);
        QFETCH(bool, tables);
        QFETCH(bool, loadingTables);
        QFETCH(bool, requesting);
        QFETCH(QString, content);
        QCOMPARE(table_plan::desktopContent(searching, tables, loadingTables, requesting), content);
    }

    // A running request gives the loader here even when tables are present, while the desktop
    // shows its hint in that case. With nothing running, either tables or a search is enough to
    // leave the category list.
    void mobile_data() {
        QTest::addColumn<bool>("requesting");
        QTest::addColumn<bool>("appLoading");
        QTest::addColumn<bool>("tables");
        QTest::addColumn<bool>("searching");
        QTest::addColumn<QString>("content");
        QTest::newRow("request") << true << false << true << false << "loader";
        QTest::newRow("page switch") << false << true << false << false << "loader";
        QTest::newRow("no category: categories") << false << false << false << false << "categories";
        QTest::newRow("no category, searching: results") << false << false << false << true << "tables";
        QTest::newRow("category open") << false << false << true << false << "tables";
    }
    void mobile() {
        QFETCH(bool, requesting);
        QFETCH(bool, appLoading);
        QFETCH(bool, tables);
        QFETCH(bool, searching);
        QFETCH(QString, content);
        QCOMPARE(table_plan::mobileContent(requesting, appLoading, tables, searching), content);
    }

    // The category's name is the title only when it is not empty, its tables are present and no
    // search runs. "Terrace" with tables becomes "TABLES" as soon as searching is true.
    void title_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tables");
        QTest::addColumn<bool>("searching");
        QTest::addColumn<QString>("title");
        QTest::newRow("no name") << QString() << false << false << "TABLES";
        QTest::newRow("searching") << "Terrace" << true << true << "TABLES";
        QTest::newRow("category shown") << "Terrace" << true << false << "Terrace";
        // After a payment or a new sign-in: the plan asks for a category, the last one's name stays behind.
        QTest::newRow("no category chosen") << "Main hall" << false << false << "TABLES";
    }
    void title() {
        QFETCH(QString, name);
        QFETCH(bool, tables);
        QFETCH(bool, searching);
        QFETCH(QString, title);
        QCOMPARE(table_plan::gridTitle(name, tables, searching, "TABLES"), title);
    }

    // Status and persons are QVariant so that an invalid one can stand for a missing value. The
    // question is asked only when the setting is on, the status is 1 and persons is missing or 0;
    // a missing status does not count as free.
    void persons_data() {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<QVariant>("persons");
        QTest::addColumn<bool>("asks");
        QTest::newRow("free, no persons") << true << QVariant(1) << QVariant() << true;
        QTest::newRow("free, 0 persons") << true << QVariant(1) << QVariant(0) << true;
        QTest::newRow("free with persons") << true << QVariant(1) << QVariant(2) << false;
        QTest::newRow("occupied") << true << QVariant(2) << QVariant() << false;
        QTest::newRow("no status") << true << QVariant() << QVariant() << false;
        QTest::newRow("not required") << false << QVariant(1) << QVariant() << false;
    }
    void persons() {
        QFETCH(bool, mandatory);
        QFETCH(QVariant, status);
        QFETCH(QVariant, persons);
        QFETCH(bool, asks);
        QCOMPARE(table_plan::asksForPersons(mandatory, status, persons), asks);
    }

    // The branch's setting comes from the initial data, and the screens are told when it changes.
    void mandatoryFollowsInitialData() {
        TestSupport::initApp();
        TablePlanRules rules;
        // The spy is attached before the data is set, otherwise the first change would be missed.
        QSignalSpy changed(&rules, &TablePlanRules::personsMandatoryChanged);
        auto *app = ServiceLocator::get<AppViewModel>();
        InitialDataModel data;
        data.addNumberOfPersonsMandatory = true;
        app->setInitialData(data);
        QVERIFY(rules.personsMandatory());
        // At least one signal is required, not exactly one, so extra notifications do not fail the
        // test.
        QVERIFY(changed.count() >= 1);
        // An absent setting must read as not mandatory. It follows true, so the check below sees a
        // real change and not just a default.
        data.addNumberOfPersonsMandatory = std::nullopt;
        app->setInitialData(data);
        QVERIFY(!rules.personsMandatory());
    }

    // Whole numbers from 1 to 999 are accepted and leading zeros are dropped, so "007" sends 7.
    // "0", "1000", signs, decimals and letters send nothing.
    void personsEntry_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sent"); // 0: nothing sent, the dialog stays
        QTest::newRow("12") << "12" << 12;
        QTest::newRow("999") << "999" << 999;
        QTest::newRow("007") << "007" << 7;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("negative") << "-3" << 0;
        QTest::newRow("decimal") << "2.5" << 0;
        QTest::newRow("letters") << "ab" << 0;
        QTest::newRow("four digits") << "1000" << 0;
    }
    void personsEntry() {
        QFETCH(QString, text);
        QFETCH(int, sent);
        // value_or(0) turns "no number" into 0, which is why the refused rows expect 0; the
        // comparison cannot tell a missing result from a returned 0.
        QCOMPARE(order_dialogs::personsToSend(text).value_or(0), sent);
    }
};

QTEST_MAIN(TestTablePlanRules)
#include "tst_table_plan_rules.moc"

// The settings screens' rules: the application settings in force and the record a switch stores, the view
// settings' ranges and steps, the reset code's check, and the menu editor's stored lists.
#include <QtTest>

#include "app_viewmodel.h"
#include "secure_storage.h"
#include "settings_rules.h"
#include "test_support.h"

using settings_rules::AppSetting;

// Each test writes raw text into the preferences or starts from an empty store, then checks what
// the rules make of it. Tests that go through AppViewModel first load it from the store, so state
// left in it by an earlier row does not count.
class TestSettingsRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::initApp(); }
    // Qt Test calls this before every row, not just once per test, so "nothing stored" really
    // means an empty store.
    void init() { TestSupport::clearStorage(); }

    // One value per field whatever reads it: the sheet's switch and the ordering and payment code alike.
    void effectiveSettings_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QList<bool>>("shown"); // partial payment, auto add, place-order redirect, invoice printer
        // No record and a record full of nulls are different cases: auto add is on in the first
        // and off in the second. The other three fields read the same either way.
        QTest::newRow("nothing stored") << QByteArray() << QList<bool>{true, true, true, false};
        QTest::newRow("every field null") << QByteArray(R"({"autoAdd":null,"paymentRedirect":null,"placeOrderRedirectToCategories":null,"enablePartialPayment":null,"selectInvoicePrinter":null})")
                                          << QList<bool>{true, false, true, false};
        QTest::newRow("all set") << QByteArray(R"({"autoAdd":false,"paymentRedirect":null,"placeOrderRedirectToCategories":false,"enablePartialPayment":false,"selectInvoicePrinter":true})")
                                 << QList<bool>{false, false, false, true};
    }

    void effectiveSettings() {
        QFETCH(QByteArray, stored);
        QFETCH(QList<bool>, shown);
        // An empty column leaves the key absent. Writing an empty text instead would test another
        // case than nothing stored.
        if (!stored.isEmpty()) TestSupport::preferences()->setValue(QStringLiteral("appSettings"), QString::fromUtf8(stored));
        const AppSettingsModel settings = SecureStorage().getAppSettings();
        // Must list the fields in the same order as the shown column, since the two are matched by
        // position.
        const AppSetting fields[] = {AppSetting::EnablePartialPayment, AppSetting::AutoAdd,
                                     AppSetting::PlaceOrderRedirectToCategories, AppSetting::SelectInvoicePrinter};
        for (int i = 0; i < 4; ++i) QCOMPARE(settings_rules::effective(settings, fields[i]), shown[i]);
    }

    void storedAfterOneSwitch_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("value");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("auto add off, nothing stored") << QByteArray() << "autoAdd" << false
            << QByteArray(R"({"autoAdd":false,"paymentRedirect":null,"placeOrderRedirectToCategories":true,"enablePartialPayment":true,"selectInvoicePrinter":false})");
        // One switch writes the whole record. Fields that were absent are stored with the value in
        // force, so autoAdd goes from null to false and partial payment appears as true.
        QTest::newRow("absent fields are written as shown") << QByteArray(R"({"autoAdd":null})") << "selectInvoicePrinter" << true
            << QByteArray(R"({"autoAdd":false,"paymentRedirect":null,"placeOrderRedirectToCategories":true,"enablePartialPayment":true,"selectInvoicePrinter":true})");
        // paymentRedirect is the exception: it is written as null even where true was stored.
        QTest::newRow("partial payment off keeps the others") << QByteArray(R"({"autoAdd":true,"paymentRedirect":true,"placeOrderRedirectToCategories":false,"enablePartialPayment":true,"selectInvoicePrinter":true})")
            << "enablePartialPayment" << false
            << QByteArray(R"({"autoAdd":true,"paymentRedirect":null,"placeOrderRedirectToCategories":false,"enablePartialPayment":false,"selectInvoicePrinter":true})");
    }

    void storedAfterOneSwitch() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, field);
        QFETCH(bool, value);
        QFETCH(QByteArray, written);
        if (!stored.isEmpty()) TestSupport::preferences()->setValue(QStringLiteral("appSettings"), QString::fromUtf8(stored));
        auto *app = ServiceLocator::get<AppViewModel>();
        // The sheet flips what the store holds, read from the machine at start-up.
        TestSupport::await(app->setAppSettings(SecureStorage().getAppSettings()));
        // flipped builds the new record from the current one, and the wait lets the write finish
        // before the next line reads the store.
        TestSupport::await(app->setAppSettings(SettingsRules::flipped(app->appSettings(), field, value)));
        // Compares the text as stored, so the order of the keys counts as well as their values.
        QCOMPARE(TestSupport::preferences()->value(QStringLiteral("appSettings")).toString().toUtf8(), written);
        QCOMPARE(SettingsRules::effective(app->appSettings(), field), value);
    }

    void sliderSteps_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("moved"); // where the finger lets go
        QTest::addColumn<double>("stored");
        // Steps are counted from the lowest value, 200. 301 lies 33.67 steps up, which rounds to
        // 34, and 200 + 34 * 3 = 302.
        QTest::newRow("left column takes steps of 3") << "leftColumnWidth" << 301.0 << 302.0;
        // A value below the range is raised to its lower end, and one above it is lowered to the
        // upper end, as 999 becomes 350 further down.
        QTest::newRow("left column, lowest") << "leftColumnWidth" << 150.0 << 200.0;
        QTest::newRow("right column") << "rightColumnWidth" << 341.0 << 342.0;
        // The neighbouring steps are 116 and 142. 130 is 14 away from the first and 12 from the
        // second, so it goes up.
        QTest::newRow("item width takes steps of 26") << "itemSize" << 130.0 << 142.0;
        QTest::newRow("category width takes steps of 50") << "categorySize" << 170.0 << 150.0;
        QTest::newRow("category width, highest") << "categorySize" << 999.0 << 350.0;
        QTest::newRow("category font, half points") << "categoryFontSize" << 13.3 << 13.5;
        QTest::newRow("extras font, half points") << "extrasFontSize" << 9.7 << 9.5;
        QTest::newRow("order item scale, steps of 0.05") << "orderItemScale" << 0.96 << 0.95;
        QTest::newRow("item icon size, whole") << "itemIconSize" << 35.4 << 35.0;
        QTest::newRow("navigation font") << "topNavFontSize" << 29.9 << 30.0;
    }

    void sliderSteps() {
        QFETCH(QString, field);
        QFETCH(double, moved);
        QFETCH(double, stored);
        // Starts from a filled copy, so that every control has a value to compare after the move.
        const PreferencesModel before = settings_rules::viewSettingsCopy(SecureStorage::defaultPreferences());
        const PreferencesModel after = SettingsRules::withValue(before, field, moved);
        // QCOMPARE compares doubles with a small tolerance, which a result built from steps of
        // 0.05 needs.
        QCOMPARE(SettingsRules::fieldValue(after, field).toDouble(), stored);
        // Every other field is written as it was.
        for (const auto &c : settings_rules::viewControls())
            if (c.field != field) QCOMPARE(SettingsRules::fieldValue(after, c.field), SettingsRules::fieldValue(before, c.field));
    }

    // Checks the sequence as well as the members, so adding or moving a control means changing
    // this list too.
    void controlsInTheirOrder() {
        QStringList fields;
        for (const auto &c : settings_rules::viewControls()) fields << c.field;
        QCOMPARE(fields, (QStringList{"leftColumnWidth", "rightColumnWidth", "categorySize", "itemSize", "categoryFontSize",
                                      "itemFontSize", "categoryIsBold", "productIsBold", "categoryIsUppercase",
                                      "productIsUppercase", "extrasFontSize", "topNavFontSize", "itemIconSize",
                                      "orderItemScale"}));
    }

    void copyFillsAbsentFields() {
        PreferencesModel stored = SecureStorage::defaultPreferences();
        // Clears fields that an older or partial record may lack. The copy has to fill them with
        // 11, 1.0 and false.
        stored.extrasFontSize.reset();
        stored.orderItemScale.reset();
        stored.productIsBold.reset();
        const PreferencesModel copy = settings_rules::viewSettingsCopy(stored);
        QCOMPARE(copy.extrasFontSize, std::optional<double>(11));
        QCOMPARE(copy.orderItemScale, std::optional<double>(1.0));
        QCOMPARE(copy.productIsBold, std::optional<bool>(false));
        // Copying does not round: 300 lies between the steps 299 and 302, yet it is kept. Only the
        // field being changed is put on its steps, so switching another field below leaves 300
        // alone too.
        QCOMPARE(copy.leftColumnWidth, stored.leftColumnWidth); // 300 stays off the slider's steps until moved
        const PreferencesModel switched = SettingsRules::withValue(copy, QStringLiteral("categoryIsBold"), true);
        QCOMPARE(switched.categoryIsBold, std::optional<bool>(true));
        QCOMPARE(switched.leftColumnWidth, std::optional<double>(300));
    }

    void resetCode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<bool>("matches");
        // There is one place for each digit of the code. An open place is an underscore with a
        // space, while a typed digit stands alone.
        QTest::newRow("nothing typed") << "" << 4821 << QStringList{"_ ", "_ ", "_ ", "_ "} << false;
        QTest::newRow("part typed") << "48" << 4821 << QStringList{"4", "8", "_ ", "_ "} << false;
        QTest::newRow("exact") << "4821" << 4821 << QStringList{"4", "8", "2", "1"} << true;
        QTest::newRow("wrong digit") << "4822" << 4821 << QStringList{"4", "8", "2", "2"} << false;
        // All typed digits agree, but the code has five, so a matching start is not enough.
        QTest::newRow("prefix of a longer code") << "4821" << 48213 << QStringList{"4", "8", "2", "1", "_ "} << false;
        // The code is compared as text: as numbers 0482 and 482 would be equal. The places follow
        // the code's three digits, so the fourth typed one is not shown.
        QTest::newRow("leading zero is not the number") << "0482" << 482 << QStringList{"0", "4", "8"} << false;
    }

    void resetCode() {
        QFETCH(QString, typed);
        QFETCH(int, code);
        QFETCH(QStringList, places);
        QFETCH(bool, matches);
        QCOMPARE(settings_rules::resetPlaces(typed, code), places);
        QCOMPARE(settings_rules::resetMatches(typed, code), matches);
    }

    // The menu editor's switches go through updateActiveNav; what the list stored under "nav" becomes.
    void menuEditorStoredLists_data() {
        QTest::addColumn<QByteArray>("stored"); // empty: nothing stored
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QList<int>>("result");
        QTest::newRow("receipts off") << QByteArray() << QList<int>{6} << QList<int>{0, 1, 21, 7, 8, 9};
        // Switching an entry back on adds it at the end instead of restoring its old position.
        QTest::newRow("receipts off and on appends 6") << QByteArray() << QList<int>{6, 6} << QList<int>{0, 1, 21, 7, 8, 9, 6};
        // A stored empty list is a real choice and stays empty; the defaults only apply when
        // nothing is stored.
        QTest::newRow("empty list") << QByteArray("[]") << QList<int>{9} << QList<int>{9};
        // Both changes must survive. If each tap worked from the list as it was when the tap
        // began, the later write would bring the other entry back.
        QTest::newRow("two switches within the pause") << QByteArray() << QList<int>{6, 9} << QList<int>{0, 1, 21, 7, 8};
        // Two taps on the same entry cancel out, so the list ends as it began.
        QTest::newRow("one switched twice within the pause") << QByteArray("[0,1]") << QList<int>{6, 6} << QList<int>{0, 1};
    }

    void menuEditorStoredLists() {
        QFETCH(QByteArray, stored);
        QFETCH(QList<int>, taps);
        QFETCH(QList<int>, result);
        if (!stored.isEmpty()) TestSupport::preferences()->setValue(QStringLiteral("nav"), QString::fromUtf8(stored));
        auto *app = ServiceLocator::get<AppViewModel>();
        app->setActiveNavItems(SecureStorage().getNav());
        // The row's name picks the way it is run: those containing "within" overlap their taps.
        // Renaming such a row changes what it tests.
        const bool together = QString::fromUtf8(QTest::currentDataTag()).contains(QLatin1String("within"));
        if (together) {
            // Both taps start before the first applies.
            std::vector<QCoro::Task<>> running;
            // A QCoro task starts running when it is called and goes on until it first has to
            // wait, so every tap is under way before the loop below waits for any.
            for (int id : taps) running.push_back(app->updateActiveNav(id));
            // Tasks can be moved but not copied, so each one is handed over to the wait.
            for (auto &t : running) TestSupport::await(std::move(t));
        } else {
            for (int id : taps) TestSupport::await(app->updateActiveNav(id));
        }
        // The stored list and the one held by the view model must agree, or the menu would change
        // at the next start.
        QCOMPARE(SecureStorage().getNav(), result);
        QCOMPARE(app->activeNavItems(), std::optional<QList<int>>(result));
    }

    void defaultMode() {
        QCOMPARE(SettingsRules::defaultMode(), QString("dineIn"));
        // The setter has to write through to the storage: the next line reads the value back with
        // a fresh SecureStorage object.
        SettingsRules::setDefaultMode(QStringLiteral("Takeaway"));
        QCOMPARE(SecureStorage().getDefaultMode(), QString("Takeaway"));
    }
};

// Runs under a QCoreApplication, so nothing reached from these tests may need a GUI application.
QTEST_GUILESS_MAIN(TestSettingsRules)
#include "tst_settings_rules.moc"

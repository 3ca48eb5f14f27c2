// Staff of three languages on one machine, in the real window against the demo back-end, by taps only: a
// Greek waiter's first sign-in shows Greek at once (navigation, the table plan with its rooms and tables, the
// settings drawer and a dialog), the program started again keeps Greek from its first screen, a Spanish
// manager signing in next gets Spanish, and the English cashier English again; each sees a table's order and
// its payment screen in their language.
#include <QtTest>

#include "road_driver.h"
#include "road_steps.h"

using namespace Steps;

namespace {
QString utf8(const char *text) { return QString::fromUtf8(text); }

// What one language shows on the screens this road visits.
struct Speech {
    const char *pin;
    QString topEntry;      // wide: the receipts entry of the top navigation
    QString bottomEntry;   // narrow: the bottom bar's tables entry
    QString categories;    // the plan's heading over the rooms
    QString room;          // the main hall's name
    QString table;         // the main hall's first table
    // The course running at its second table. The plan keeps the labels of the run's first sign-in, so only
    // the first user's is checked.
    QString plate;
    QString languageLabel; // the settings drawer's language row
    QString themeLabel;    // and its theme row
    QString product;       // a dish of the main hall's second table, in its order
    QString cash;          // the payment screen's cash payment type
};

const Speech greek{.pin = "2222", .topEntry = utf8("Αποδείξεις"), .bottomEntry = utf8("ΤΡΑΠΕΖΙΑ"),
                   .categories = utf8("ΚΑΤΗΓΟΡΙΕΣ ΤΡΑΠΕΖΙΩΝ"), .room = utf8("Κυρίως σάλα"), .table = utf8("Σ1"),
                   .plate = utf8("ΚΥΡΙΩΣ"), .languageLabel = utf8("ΓΛΩΣΣΑ"), .themeLabel = utf8("ΘΕΜΑ"),
                   .product = utf8("Μουσακάς"), .cash = utf8("Μετρητά")};
const Speech spanish{.pin = "3333", .topEntry = utf8("Recibos"), .bottomEntry = utf8("MESAS"),
                     .categories = utf8("CATEGORÍAS DE MESAS"), .room = utf8("Salón principal"), .table = utf8("S1"),
                     .languageLabel = utf8("IDIOMA"), .themeLabel = utf8("TEMA"),
                     .product = utf8("Musaca"), .cash = utf8("Efectivo")};
const Speech english{.pin = "1234", .topEntry = utf8("Receipts"), .bottomEntry = utf8("TABLES"),
                     .categories = utf8("TABLE CATEGORIES"), .room = utf8("Main hall"), .table = utf8("H1"),
                     .languageLabel = utf8("LANGUAGE"), .themeLabel = utf8("THEME"),
                     .product = utf8("Moussaka"), .cash = utf8("Cash")};

bool narrow() { return RoadDriver::narrowFromEnvironment(); }

RoadStep picture(const QString &name) {
    return check(QStringLiteral("a picture of ") + name, [name](RoadDriver &r) {
        r.shot(name + (narrow() ? QStringLiteral("-narrow") : QStringLiteral("-wide")));
        return true;
    });
}

// Whether the named item shows the text somewhere inside it.
RoadStep shows(const QString &name, const QString &text) {
    return check(name + QStringLiteral(" shows ") + text, [name, text](RoadDriver &r) {
        QQuickItem *item = r.byName(name);
        return item && r.containsText(item, text);
    });
}

// The main screen as the user finds it after signing in: the navigation, then the plan's rooms and, in the
// main hall, its tables, and the settings drawer.
Road mainScreenSpeaks(const Speech &s) {
    Road steps;
    // The narrow plan has no heading over its rooms: the app bar names the page.
    if (narrow())
        steps << shows(QStringLiteral("bottomNavigationBar"), s.bottomEntry) << shows(QStringLiteral("appBarTitle"), s.bottomEntry);
    else
        steps << shows(QStringLiteral("topnavEntry_6"), s.topEntry) << shows(QStringLiteral("TableCategoryIndex"), s.categories);
    steps << shows(QStringLiteral("tableCategory_hall"), s.room)
          << tap(QStringLiteral("tableCategory_hall")) << shows(QStringLiteral("table_hall-1"), s.table);
    if (!s.plate.isEmpty()) steps << shows(QStringLiteral("table_hall-2"), s.plate);
    steps << tap(narrow() ? QStringLiteral("appBarSettings") : QStringLiteral("topnavSettings"))
          << shows(QStringLiteral("endDrawerLanguage"), s.languageLabel)
          << shows(QStringLiteral("endDrawerTheme"), s.themeLabel) << picture(QStringLiteral("language-") + s.pin);
    return steps;
}

// A table's order and its payment screen: the dishes and the payment types by their names in the language.
Road orderAndPayment(RoadDriver &d, const Speech &s) {
    // Back to the rooms (the drawer closed; on a narrow window the hall's tables give way to the rooms).
    Road steps = RoadSteps::toPlan(d);
    steps << RoadSteps::openTable(d, QStringLiteral("hall"), QStringLiteral("hall-2")) + RoadSteps::showOrder(d);
    steps << shownText(s.product) << quiet() << picture(QStringLiteral("order-") + s.pin);
    steps << RoadSteps::openPayment(d) << shownText(s.cash) << quiet() << picture(QStringLiteral("payment-") + s.pin)
          << tap(QStringLiteral("paymentViewClose")) << gone(QStringLiteral("paymentView"));
    steps << RoadSteps::toPlan(d);
    return steps;
}

// Sign out from the settings drawer (left open by a step before, else opened), up to the PIN step.
Road signOut() {
    return {until(QStringLiteral("signed out"), [](RoadDriver &r) { return r.byName(QStringLiteral("pinKeyboard")) != nullptr; },
                  [](RoadDriver &r) {
                      if (QQuickItem *out = r.byName(QStringLiteral("endDrawerLogout"))) r.tap(out);
                      else if (QQuickItem *open = r.byName(narrow() ? QStringLiteral("appBarSettings") : QStringLiteral("topnavSettings"))) r.tap(open);
                  })};
}
} // namespace

class TestRoadLanguages : public QObject {
    Q_OBJECT

    RoadDriver road;

private slots:
    void initTestCase() {
        QVERIFY2(road.open(RoadDriver::windowFromEnvironment()), qPrintable(road.error()));
    }

    void greekWaiterSignsInToGreek() {
        QVERIFY2(road.signIn(QString::fromLatin1(greek.pin)), qPrintable(road.error()));
        Road steps = mainScreenSpeaks(greek);
        // A dialog of the drawer speaks it too.
        steps << tap(QStringLiteral("endDrawerAppSettings")) << shown(QStringLiteral("DeviceSettings"))
              << shows(QStringLiteral("DeviceSettings"), utf8("Ενεργοποίηση μερικής πληρωμής"))
              << picture(QStringLiteral("language-el-settings")) << tap(QStringLiteral("deviceSettingsClose"))
              << gone(QStringLiteral("DeviceSettings"));
        RUN_ROAD(road, steps + orderAndPayment(road, greek));
    }

    // Signed out at the end of the day, the program closed and started again the next morning.
    void restartKeepsGreek() {
        RUN_ROAD(road, signOut());
        QVERIFY2(road.restart(), qPrintable(road.error()));
        // The start screen, before anyone signs in, already reads Greek.
        RUN_ROAD(road, Road{shownText(utf8("Αρχικοποίηση εφαρμογής"))});
        QVERIFY2(road.enterPin(QString::fromLatin1(greek.pin)), qPrintable(road.error()));
        RUN_ROAD(road, mainScreenSpeaks(greek));
    }

    void nextUsersSignInToTheirOwn_data() {
        QTest::addColumn<int>("user");
        QTest::newRow("Spanish manager") << 0;
        QTest::newRow("English cashier") << 1;
    }
    void nextUsersSignInToTheirOwn() {
        QFETCH(int, user);
        const Speech &next = user == 0 ? spanish : english;
        RUN_ROAD(road, signOut());
        QVERIFY2(road.enterPin(QString::fromLatin1(next.pin)), qPrintable(road.error()));
        RUN_ROAD(road, mainScreenSpeaks(next) + orderAndPayment(road, next));
    }
};

QTEST_MAIN(TestRoadLanguages)
#include "tst_road_languages.moc"

// Navigation entries, layout breakpoints, the tile grid, the shared enumerations and the language table,
// from C++ and from QML.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include "app_constants.h"
#include "enums.h"
#include "lang.h"
#include "language_list.h"
#include "nav_model.h"
#include "responsive.h"

namespace {

// A navigation entry without its children, with absent texts already replaced, so that a whole
// tree can be compared as plain lists.
struct Entry {
    int id;
    QString title;
    QString icon;
    QString navType;
};

// Walks the tree depth first, each parent before its children, so the four children of Tools come
// right after it.
QList<Entry> flatten(const std::vector<NavModel> &entries) {
    QList<Entry> out;
    for (const NavModel &e : entries) {
        // The dash marks an absent text and keeps the lists below aligned, one item per entry.
        out.append({e.id, e.title.value_or("-"), e.icon.value_or("-"), e.navType.value_or("-")});
        if (e.children) out.append(flatten(*e.children));
    }
    return out;
}

// Evaluates a QML expression by binding it to a property of a temporary object and reading that
// property. The engine must already have the import path under which App is found.
QVariant evaluate(QQmlEngine &engine, const QByteArray &expression) {
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport App\nQtObject { property var value: " + expression + " }", QUrl());
    std::unique_ptr<QObject> object(component.create());
    // create returns null when the expression does not compile. The marker text then fails the
    // caller's comparison, and the warning says why.
    if (!object) {
        qWarning() << component.errors();
        return QVariant(QStringLiteral("<error>"));
    }
    return object->property("value");
}

} // namespace

class TestConstants : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row, so a language loaded by topNavEntries does not leak
    // into the next one.
    void cleanup() { Lang::current().load(QStringLiteral("en")); }

    // The widths lie on both sides of each limit: mobile is below 850, tablet from 850 to just
    // under 1100, desktop from 1100. Exactly one of the three holds in each row.
    void breakpoints_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("849") << 849.0 << true << false << false;
        // Rounding this width would give 850 and so tablet; the fraction must count.
        QTest::newRow("849.5") << 849.5 << true << false << false;
        QTest::newRow("850") << 850.0 << false << true << false;
        QTest::newRow("1099.9") << 1099.9 << false << true << false;
        QTest::newRow("1100") << 1100.0 << false << false << true;
        QTest::newRow("0") << 0.0 << true << false << false;
        QTest::newRow("2560") << 2560.0 << false << false << true;
    }
    void breakpoints() {
        QFETCH(double, width);
        QFETCH(bool, mobile);
        QFETCH(bool, tablet);
        QFETCH(bool, desktop);
        QCOMPARE(Responsive::isMobile(width), mobile);
        QCOMPARE(Responsive::isTablet(width), tablet);
        QCOMPARE(Responsive::isDesktop(width), desktop);
    }

    void gridDelegate_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("maxExtent");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("tile");
        // As many per row as fit with no tile wider than maxExtent, 3 pixels apart.
        QTest::newRow("exact fit") << 609.0 << 150.0 << 4 << 150.0;
        // Four columns would leave (610 - 9) / 4 = 150.25 for a tile, over the limit of 150. Five
        // columns have four gaps, 12 pixels in all, and tiles of 119.6.
        QTest::newRow("a pixel more adds a column") << 610.0 << 150.0 << 5 << (610.0 - 12) / 5;
        // Six columns would give (1000.5 - 15) / 6 = 164.25, too wide, so there are seven with six
        // gaps of 3, or 18 pixels.
        QTest::newRow("fractional width") << 1000.5 << 150.0 << 7 << (1000.5 - 18) / 7;
        // There is never less than one column, and a single tile shrinks to the width there is.
        QTest::newRow("narrower than one tile") << 100.0 << 150.0 << 1 << 100.0;
        // Even without any width the result is one column, with a tile of 0.
        QTest::newRow("no width") << 0.0 << 150.0 << 1 << 0.0;
    }
    void gridDelegate() {
        QFETCH(double, width);
        QFETCH(double, maxExtent);
        QFETCH(int, columns);
        QFETCH(double, tile);
        const GridLayoutModel g = Responsive::gridDelegate(width, maxExtent);
        QCOMPARE(g.columns, columns);
        QCOMPARE(g.tileExtent, tile);
        // The limit is checked without tolerance, unlike the comparisons of doubles around it.
        QVERIFY(g.tileExtent <= maxExtent);
        QCOMPARE(g.spacing, 3.0);
        // A cell is the tile plus one gap, so the step from one tile to the next is 3 more than
        // the tile.
        QCOMPARE(g.cellExtent, tile + 3);
    }

    // The titles are listed in the order flatten gives: the four top entries, then the four
    // children of Tools.
    void topNavEntries_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("en") << "en"
                            << QStringList{"Takeaway", "Dine in", "Receipts", "Tools", "Cashier deposit", "End of shift",
                                           "Daily Fiscal Report", "Revenue by user"};
        // The first two titles are expected in English here as well, while the other six must come
        // out translated.
        QTest::newRow("el keeps the two modes") << "el"
                            << QStringList{"Takeaway", "Dine in", "Αποδείξεις", "Εργαλεία", "Κατάθεση ταμείου",
                                           "Τέλος βάρδιας", "Ημερήσια Φορολογική Αναφορά", "Τζίρος ανά χρήστη"};
    }
    void topNavEntries() {
        QFETCH(QString, language);
        QFETCH(QStringList, titles);
        // The language has to be loaded before topNav is called, so that the titles come out in
        // it.
        Lang::current().load(language);
        const QList<Entry> entries = flatten(topNav());
        QStringList gotTitles;
        QList<int> ids;
        QStringList icons, navTypes;
        for (const Entry &e : entries) {
            gotTitles << e.title;
            ids << e.id;
            icons << e.icon;
            navTypes << e.navType;
        }
        QCOMPARE(gotTitles, titles);
        // The ids, icons and types are the same for both languages. The order on screen is not the
        // order of the ids: 1 stands before 0, and 9 is followed by its children 12, 16, 17 and
        // 18.
        QCOMPARE(ids, (QList<int>{1, 0, 6, 9, 12, 16, 17, 18}));
        QCOMPARE(icons, (QStringList{"directions_walk_outlined", "restaurant_menu", "receipt", "settings_applications_sharp",
                                     "-", "-", "-", "-"}));
        // Only the children of Tools carry a type, and they are also the ones without an icon.
        QCOMPARE(navTypes, (QStringList{"-", "-", "-", "-", "cashierDeposit", "endOfShift", "fiscalReport", "revenueByUser"}));
    }

    // Compares the written JSON as text, which fixes the order of the keys as well as the values.
    // An absent field must appear as null rather than be left out.
    void navModelJson() {
        NavModel tool;
        tool.id = 12;
        tool.navType = QStringLiteral("cashierDeposit");
        QCOMPARE(QString::fromStdString(tool.toJson().dump()),
                 QStringLiteral(R"({"id":12,"title":null,"icon":null,"children":null,"navType":"cashierDeposit"})"));
        // The child is written in full inside its parent, with the same keys and nulls as when it
        // stands alone.
        NavModel parent;
        parent.id = 9;
        parent.title = QStringLiteral("Tools");
        parent.children = std::vector<NavModel>{tool};
        QCOMPARE(QString::fromStdString(parent.toJson().dump()),
                 QStringLiteral(R"({"id":9,"title":"Tools","icon":null,"children":[{"id":12,"title":null,"icon":null,)"
                                R"("children":null,"navType":"cashierDeposit"}],"navType":null})"));
        NavigationBarModel bar;
        // An id of 0 is a real value and is written as a number, not as null.
        bar.id = 0;
        bar.label = QStringLiteral("Tables");
        QCOMPARE(QString::fromStdString(bar.toJson().dump()), QStringLiteral(R"({"id":0,"label":"Tables","icon":null})"));
    }

    // The text of a value is the enumeration's name, a dot and the value's name, not the bare
    // name.
    void enumerationTexts() {
        QCOMPARE(AuthSteps::toString(AuthSteps::login), QStringLiteral("AuthSteps.login"));
        QCOMPARE(AuthSteps::toString(AuthSteps::setApiUrl), QStringLiteral("AuthSteps.setApiUrl"));
        QCOMPARE(AuthMessages::toString(AuthMessages::loginWrongPin), QStringLiteral("AuthMessages.loginWrongPin"));
        QCOMPARE(CardPaymentEnum::toString(CardPaymentEnum::payManually), QStringLiteral("CardPaymentEnum.payManually"));
    }

    // Checks the whole table for completeness, order and uniqueness, then a few entries by their
    // code.
    void languageTable() {
        const QList<LanguageListModel> &list = languageList();
        QCOMPARE(list.size(), 185);
        QStringList codes;
        for (const LanguageListModel &entry : list) {
            // Entries of this table carry no id, unlike the stored choice that prepareEngine
            // accepts, which needs both an id and a code.
            QVERIFY(!entry.id);
            QVERIFY(entry.name && !entry.name->isEmpty());
            QVERIFY(entry.label && !entry.label->isEmpty());
            codes << *entry.code;
        }
        // Comparing with a sorted copy shows that the table is already in code order.
        QStringList sorted = codes;
        sorted.sort();
        QCOMPARE(codes, sorted);
        // A set drops duplicates, so its size equals the list's only if no code occurs twice.
        QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), 185);
        // Gives the first entry with the code. An unknown code gives an entry without label or
        // name, so the comparison fails instead of the lookup.
        auto find = [&](const QString &code) {
            for (const LanguageListModel &e : list)
                if (e.code == code) return e;
            return LanguageListModel{};
        };
        QCOMPARE(find("el").label, QStringLiteral("Ελληνικά"));
        QCOMPARE(find("el").name, QStringLiteral("Greek"));
        QCOMPARE(find("en").label, QStringLiteral("English"));
        QCOMPARE(find("es").label, QStringLiteral("Español"));
        QCOMPARE(find("es").name, QStringLiteral("Spanish"));
        QCOMPARE(find("mo").name, QStringLiteral("Moldovan"));
        QCOMPARE(find("sh").name, QStringLiteral("Serbo-Croatian"));
        QCOMPARE(&languageList(), &list); // made once
    }

    // Each row is an expression as a screen could write it, with the value it must give.
    void readableFromQml_data() {
        QTest::addColumn<QByteArray>("expression");
        QTest::addColumn<QVariant>("expected");
        // join turns the array into one text, so a single comparison fixes the number behind each
        // name; renumbering an enumeration would fail here.
        QTest::newRow("steps") << QByteArray("[AuthSteps.apiUrl, AuthSteps.setApiUrl, AuthSteps.login].join()")
                               << QVariant(QStringLiteral("0,1,2"));
        QTest::newRow("messages") << QByteArray("[AuthMessages.apiUrlValid, AuthMessages.apiUrlNotValid, "
                                                "AuthMessages.loginValid, AuthMessages.loginWrongPin].join()")
                                  << QVariant(QStringLiteral("0,1,2,3"));
        QTest::newRow("card states") << QByteArray("[CardPaymentEnum.pending, CardPaymentEnum.success, CardPaymentEnum.failed, "
                                                   "CardPaymentEnum.payManually, CardPaymentEnum.cancelled].join()")
                                     << QVariant(QStringLiteral("0,1,2,3,4"));
        QTest::newRow("narrow") << QByteArray("Responsive.isMobile(849.5)") << QVariant(true);
        QTest::newRow("wide") << QByteArray("Responsive.isDesktop(1100)") << QVariant(true);
        QTest::newRow("grid") << QByteArray("Responsive.gridDelegate(609, 150).columns") << QVariant(4);
        QTest::newRow("app name") << QByteArray("AppConstants.appName") << QVariant(QStringLiteral("Pelmora v3"));
        // Index 3 is Tools, and its child 1 is the second one, the end of shift.
        QTest::newRow("nav child") << QByteArray("AppConstants.topNav()[3].children[1].navType") << QVariant(QStringLiteral("endOfShift"));
        // The strict comparison accepts only undefined, so an absent icon arriving as null or an
        // empty text would fail.
        QTest::newRow("absent icon") << QByteArray("AppConstants.topNav()[3].children[0].icon === undefined") << QVariant(true);
        QTest::newRow("language label") << QByteArray("AppConstants.languageList.find(l => l.code === 'el').label")
                                        << QVariant(QStringLiteral("Ελληνικά"));
    }
    void readableFromQml() {
        QFETCH(QByteArray, expression);
        QFETCH(QVariant, expected);
        // Each data row gets its own engine, so nothing carries over from one expression to the
        // next.
        QQmlEngine engine;
        // The App module lies under this path; without it the import in evaluate fails.
        engine.addImportPath(QStringLiteral("qrc:/"));
        const QVariant value = evaluate(engine, expression);
        // Both sides are compared as text, so a number may arrive as an integer or a double:
        // either way 4 reads "4".
        QCOMPARE(value.toString(), expected.toString());
    }
};

QTEST_MAIN(TestConstants)
#include "tst_constants.moc"

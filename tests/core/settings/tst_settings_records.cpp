// The local settings and notice records read and write the JSON the settings store holds.
#include <QtTest>

#include "app_settings_model.h"
#include "language_list_model.h"
#include "preferences_model.h"
#include "snack_message_model.h"

namespace {

// Sets all fourteen fields. The ten reals are all different, so two keys mixed up would show, and
// the fractions 310.5 and 1.25 are exact in binary, so comparing with == after a trip through text
// is sound.
PreferencesModel everyField() {
    PreferencesModel p;
    p.leftColumnWidth = 310.5;
    p.rightColumnWidth = 340.0;
    p.categorySize = 150.0;
    p.categoryFontSize = 13.0;
    p.itemSize = 160.0;
    p.itemIconSize = 35.0;
    p.itemFontSize = 14.0;
    p.topNavFontSize = 16.0;
    p.extrasFontSize = 11.0;
    p.orderItemScale = 1.25;
    p.categoryIsBold = false;
    p.productIsBold = true;
    p.categoryIsUppercase = true;
    p.productIsUppercase = false;
    return p;
}

} // namespace

// The records are compared both as values and as exact JSON text. The text comparisons fix the
// order of the keys and the writing of absent fields as null, so adding, renaming or moving a
// field in toJson means changing the expected strings here.
class TestSettingsRecords : public QObject {
    Q_OBJECT
private slots:
    void preferencesRoundTrip() {
        const PreferencesModel p = everyField();
        // Going through dump and parse checks the text form as well, where handing the tree
        // straight to fromJson would not.
        const auto back = PreferencesModel::fromJson(nlohmann::json::parse(p.toJson().dump()));
        QVERIFY(back);
        QCOMPARE(*back, p);
        QCOMPARE(back->productIsBold, true);
    }

    void preferencesKeyOrderAndNulls() {
        // A plain nlohmann::json object sorts its keys, which would put categoryFontSize first.
        // The expected text follows the order of the fields instead, and whole reals keep their
        // ".0".
        QCOMPARE(QString::fromStdString(everyField().toJson().dump()),
                 QStringLiteral(R"({"leftColumnWidth":310.5,"rightColumnWidth":340.0,"categorySize":150.0,"categoryFontSize":13.0,)"
                                R"("itemSize":160.0,"itemIconSize":35.0,"itemFontSize":14.0,"topNavFontSize":16.0,"extrasFontSize":11.0,)"
                                R"("orderItemScale":1.25,"categoryIsBold":false,"productIsBold":true,"categoryIsUppercase":true,)"
                                R"("productIsUppercase":false})"));
        // An object without keys is a valid record with nothing set, not a failed read. Writing it
        // out again names all fourteen keys with null.
        const auto empty = PreferencesModel::fromJson(nlohmann::json::object());
        QVERIFY(empty);
        QCOMPARE(*empty, PreferencesModel{});
        QCOMPARE(QString::fromStdString(empty->toJson().dump()),
                 QStringLiteral(R"({"leftColumnWidth":null,"rightColumnWidth":null,"categorySize":null,"categoryFontSize":null,)"
                                R"("itemSize":null,"itemIconSize":null,"itemFontSize":null,"topNavFontSize":null,"extrasFontSize":null,)"
                                R"("orderItemScale":null,"categoryIsBold":null,"productIsBold":null,"categoryIsUppercase":null,)"
                                R"("productIsUppercase":null})"));
    }

    void preferencesReadRealsFromIntegers() {
        // JSON does not tell 150 from 150.0 as a number, so an integer must do for a real field.
        // An explicit null reads the same as a missing key.
        const auto p = PreferencesModel::fromJson(nlohmann::json::parse(R"({"itemSize":150,"productIsBold":null})"));
        QVERIFY(p);
        QCOMPARE(p->itemSize, 150.0);
        QCOMPARE(p->productIsBold, std::nullopt);
    }

    void unreadableRecords_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("preferencesRead");
        QTest::addColumn<bool>("settingsRead");
        QTest::newRow("array") << QByteArray("[]") << false << false;
        // Only the preferences have an itemSize, so the wrong kind fails that record, while the
        // settings ignore the key and read with nothing set.
        QTest::newRow("text for a real") << QByteArray(R"({"itemSize":"150"})") << false << true;
        // Holds one flag from each record, so both must fail: the number 1 is not accepted as
        // true.
        QTest::newRow("number for a flag") << QByteArray(R"({"autoAdd":1,"productIsBold":1})") << false << false;
    }
    void unreadableRecords() {
        QFETCH(QByteArray, json);
        QFETCH(bool, preferencesRead);
        QFETCH(bool, settingsRead);
        // The rows are all well-formed JSON, so a failed read comes from the shape or the kind of
        // a value and not from the parser.
        const auto j = nlohmann::json::parse(json.toStdString());
        QCOMPARE(PreferencesModel::fromJson(j).has_value(), preferencesRead);
        QCOMPARE(AppSettingsModel::fromJson(j).has_value(), settingsRead);
    }

    void appSettingsOnlyWhatIsStored() {
        const auto s = AppSettingsModel::fromJson(nlohmann::json::parse(R"({"autoAdd":false})"));
        QVERIFY(s);
        // A stored false has to stay apart from a missing flag: autoAdd holds false, while the
        // other four hold nothing and go back out as null.
        QCOMPARE(s->autoAdd, false);
        QCOMPARE(s->paymentRedirect, std::nullopt);
        QCOMPARE(s->placeOrderRedirectToCategories, std::nullopt);
        QCOMPARE(s->enablePartialPayment, std::nullopt);
        QCOMPARE(s->selectInvoicePrinter, std::nullopt);
        QCOMPARE(QString::fromStdString(s->toJson().dump()),
                 QStringLiteral(R"({"autoAdd":false,"paymentRedirect":null,"placeOrderRedirectToCategories":null,)"
                                R"("enablePartialPayment":null,"selectInvoicePrinter":null})"));
    }

    void languageChoiceWritesAllFourKeys() {
        LanguageListModel lang;
        // Only code and id are set, and name and label are written as null. The id comes first in
        // the text whatever the order of assignment.
        lang.code = QStringLiteral("el");
        lang.id = QStringLiteral("2");
        QCOMPARE(QString::fromStdString(lang.toJson().dump()), QStringLiteral(R"({"id":"2","code":"el","name":null,"label":null})"));
    }

    void noticeWritesItsThreeKeys() {
        // The values are given by position: message, type, duration. The duration goes out as a
        // number, without quotes.
        const SnackMessageModel notice{QStringLiteral("This action cannot be completed"), QStringLiteral("error"), 4000};
        QCOMPARE(QString::fromStdString(notice.toJson().dump()),
                 QStringLiteral(R"({"message":"This action cannot be completed","type":"error","duration":4000})"));
    }

    void gadgetsReadableByName() {
        // Screens read the records' fields by name; absent fields are undefined.
        PreferencesModel p;
        p.itemSize = 150.0;
        const QMetaObject &mo = PreferencesModel::staticMetaObject;
        // These records are no QObjects, so the property is read through the static meta object
        // and a pointer to the value. An unknown name would give index -1 and an invalid value, so
        // reading 150.0 also shows that the name exists.
        QCOMPARE(mo.property(mo.indexOfProperty("itemSize")).readOnGadget(&p).toDouble(), 150.0);
        QVERIFY(!mo.property(mo.indexOfProperty("categorySize")).readOnGadget(&p).isValid());
        AppSettingsModel s;
        s.autoAdd = true;
        const QMetaObject &so = AppSettingsModel::staticMetaObject;
        // Comparing with a QVariant checks that the flag comes out as a plain bool and not wrapped
        // in an optional.
        QCOMPARE(so.property(so.indexOfProperty("autoAdd")).readOnGadget(&s), QVariant(true));
    }
};

QTEST_GUILESS_MAIN(TestSettingsRecords)
#include "tst_settings_records.moc"

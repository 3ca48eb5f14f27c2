// The two customer form descriptions field by field, their labels in the language in force, their JSON, and
// the country list.
#include <QtTest>

#include <set>

#include "customer_form.h"
#include "lang.h"

namespace {

// Checks the individual and company customer forms row by row against tables of expected fields,
// then their labels after a language switch, their JSON and the country list. The tables hold
// English labels, so English must be in force whenever a form is compared with them; init loads it
// before each test function, which also undoes the switch to Greek. compareSection walks one table
// and one section in step, so the order of rows counts as much as their content.
struct ExpectedField
{
    const char *id;
    const char *type;
    const char *label; // the English label
    bool isRequired;
};

const ExpectedField kIndividualInfo[] = {
    {"firstName", "textfield", "FIRST NAME", false},
    {"lastName", "textfield", "LAST NAME", true},
    {"phone", "textfield", "PHONE", false},
    {"mobile", "textfield", "MOBILE", true},
    {"email", "textfield", "EMAIL", false},
    {"membershipCardNumber", "textfield", "MEMBER'S CARD", false},
    {"notes", "textfield", "COMMENTS", false},
};

// Differs from the individual table in its rules as well as its rows: lastName is required there
// but optional here, and there is no mobile or membershipCardNumber.
const ExpectedField kCompanyInfo[] = {
    {"hasInvoice", "checkbox", "Issue invoice", false},
    {"companyName", "textfield", "COMPANY NAME", true},
    {"afm", "textfield", "VAT NUMBER", true},
    {"doy", "textfield", "TAX OFFICE", true},
    {"profession", "textfield", "ACTIVITY", true},
    {"firstName", "textfield", "FIRST NAME", false},
    {"lastName", "textfield", "LAST NAME", false},
    {"phone", "textfield", "PHONE", false},
    {"email", "textfield", "EMAIL", false},
    {"notes", "textfield", "COMMENTS", false},
};

// Shared by both forms, whose address sections differ only in their titles. The order matters:
// labelsFollowLanguage reads bell by its index, 8.
const ExpectedField kAddress[] = {
    {"title", "textfield", "ADDRESS TITLE", false},
    {"addressName", "textfield", "STREET", true},
    {"streetNo", "textfield", "STREET NUMBER", false},
    {"zipCode", "textfield", "POSTAL CODE", true},
    {"area", "textfield", "AREA", false},
    {"city", "textfield", "CITY", true},
    {"country", "selectField", "COUNTRY", false},
    {"floor", "textfield", "FLOOR", false},
    {"bell", "textfield", "BELL", false},
};

// N is deduced from the table, so a row added to a table is counted without a separate size to
// update.
template <std::size_t N>
void compareSection(const FormSectionModel &section, const char *title, const ExpectedField (&expected)[N])
{
    QCOMPARE(section.sectionTitle, QString::fromUtf8(title));
    // Comes before the loop because a failed QCOMPARE returns from this function, which keeps
    // children[i] within range.
    QCOMPARE(section.children.size(), N);
    for (std::size_t i = 0; i < N; ++i) {
        const FormChildModel &field = section.children[i];
        // Names the row in a failure message, counting from 1: i = 2 in the company table gives
        // "COMPANY INFO #3". The local variable keeps the bytes alive for constData() below.
        const QByteArray where = QByteArray(title) + " #" + QByteArray::number(int(i + 1));
        QVERIFY2(field.id == QLatin1String(expected[i].id), where.constData());
        QVERIFY2(field.type == QLatin1String(expected[i].type), where.constData());
        QVERIFY2(field.label == QString::fromUtf8(expected[i].label), where.constData());
        QVERIFY2(field.isRequired == expected[i].isRequired, where.constData());
        // A fresh description carries no preset value, not even for the checkbox.
        QVERIFY2(!field.value.has_value(), where.constData());
    }
}

} // namespace

class TestCustomerForm : public QObject
{
    Q_OBJECT

private slots:
    void init() { Lang::instance().load(QStringLiteral("en")); }

    void individualForm()
    {
        const CustomerFormModel form = individualFormData();
        QCOMPARE(form.formType, QStringLiteral("individual"));
        // Checked first, so that indexing sections 0 and 1 below stays in range.
        QCOMPARE(form.sections.size(), std::size_t(2));
        compareSection(form.sections[0], "CUSTOMER INFO", kIndividualInfo);
        compareSection(form.sections[1], "ADDRESS", kAddress);
    }

    void companyForm()
    {
        const CustomerFormModel form = companyFormData();
        QCOMPARE(form.formType, QStringLiteral("company"));
        QCOMPARE(form.sections.size(), std::size_t(2));
        compareSection(form.sections[0], "COMPANY INFO", kCompanyInfo);
        compareSection(form.sections[1], "COMPANY ADDRESS", kAddress);
    }

    // Labels are read at each call: after a switch to Greek every label but "EMAIL" is Greek, and the key the
    // Greek catalogue lacks shows in English.
    void labelsFollowLanguage()
    {
        // Built while English is in force and kept as the reference for the comparison after the
        // switch.
        const CustomerFormModel english = individualFormData();
        Lang::instance().load(QStringLiteral("el"));
        const CustomerFormModel greek = individualFormData();
        QCOMPARE(greek.sections[0].sectionTitle, Lang::instance().customer_info());
        QVERIFY(greek.sections[0].sectionTitle != english.sections[0].sectionTitle);
        // The same two indexes address both forms, which relies on the language changing labels
        // but never the number or order of fields.
        for (std::size_t s = 0; s < greek.sections.size(); ++s) {
            for (std::size_t f = 0; f < greek.sections[s].children.size(); ++f) {
                const FormChildModel &field = greek.sections[s].children[f];
                const QString &before = english.sections[s].children[f].label;
                if (field.id == QLatin1String("email") || field.id == QLatin1String("bell"))
                    QCOMPARE(field.label, before);
                else
                    QVERIFY2(field.label != before, qPrintable(field.id));
            }
        }
        QCOMPARE(greek.sections[1].children[8].label, QStringLiteral("BELL"));
        // The description built before the switch keeps its language.
        QCOMPARE(english.sections[0].children[0].label, QStringLiteral("FIRST NAME"));
    }

    void json()
    {
        const CustomerFormModel form = companyFormData();
        // ordered_json keeps keys in the order they were inserted, so the dumped text can be
        // compared literally; the plain json type would sort them by name.
        const nlohmann::ordered_json json = form.toJson();
        const std::string head = R"({"formType":"company","sections":[{"sectionTitle":"COMPANY INFO","children":[)";
        QCOMPARE(json.dump().substr(0, head.size()), head);
        // An unset value is written as null rather than left out, so value is present in every
        // field's object checked here.
        const std::string firstField =
            R"({"label":"Issue invoice","type":"checkbox","id":"hasInvoice","isRequired":false,"value":null})";
        QCOMPARE(json["sections"][0]["children"][0].dump(), firstField);
        QCOMPARE(json["sections"].size(), std::size_t(2));
        QCOMPARE(json["sections"][1]["sectionTitle"].get<std::string>(), std::string("COMPANY ADDRESS"));
        QCOMPARE(json["sections"][1]["children"].size(), std::size_t(9));

        // A copy of companyName, so filling it in leaves the form itself untouched.
        FormChildModel preset = form.sections[0].children[1];
        preset.value = QStringLiteral("Ταβέρνα");
        QCOMPARE(QString::fromStdString(preset.toJson()["value"].get<std::string>()), QStringLiteral("Ταβέρνα"));
        const std::string keyValue = R"({"key":"city","value":"Αθήνα"})";
        const KeyValueModel city{QStringLiteral("city"), QStringLiteral("Αθήνα")};
        QCOMPARE(city.toJson().dump(), keyValue);
        const std::string country = R"({"name":"Afghanistan"})";
        QCOMPARE(countryList().front().toJson().dump(), country);
    }

    void countries()
    {
        const std::vector<CountryModel> &list = countryList();
        QCOMPARE(list.size(), std::size_t(242));
        // Compares addresses, not contents: both calls must return the one shared list.
        QCOMPARE(&list, &countryList());
        // A set drops repeats, so its size equals the list's only when no name occurs twice.
        std::set<QString> names;
        for (const CountryModel &country : list)
            names.insert(country.name);
        QCOMPARE(names.size(), list.size());
        QCOMPARE(list.front().name, QStringLiteral("Afghanistan"));
        QCOMPARE(list.back().name, QStringLiteral("Zimbabwe"));
        // Indexes start at 0, so this is the 82nd name.
        QCOMPARE(list[81].name, QStringLiteral("Greece"));

        // Alphabetical but for two names placed after their neighbours.
        QStringList order;
        for (const CountryModel &country : list)
            order << country.name;
        const qsizetype reunion = order.indexOf(QStringLiteral("Reunion"));
        QCOMPARE(order.at(reunion - 1), QStringLiteral("Rwanda"));
        const qsizetype georgia = order.indexOf(QStringLiteral("South Georgia and the South Sandwich Islands"));
        QCOMPARE(order.at(georgia - 1), QStringLiteral("South Sudan"));
        // South Georgia goes first because it stands later in the list; removing Reunion first
        // would shift its index by one.
        order.removeAt(georgia);
        order.removeAt(reunion);
        QStringList sorted = order;
        // QString's operator< compares code units without regard to locale, so this is the order
        // the list must follow.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(order, sorted);
        QVERIFY(order.contains(QStringLiteral("Cote d'Ivoire")));
        QVERIFY(order.contains(QStringLiteral("Virgin Islands, U.S.")));
    }
};

QTEST_MAIN(TestCustomerForm)

#include "tst_customer_form.moc"

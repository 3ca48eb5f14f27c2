// The initial data of a sign-in and the plate-order label the table plan shows.
#include <QtTest>

#include "initial_data_model.h"
#include "record_fixture.h"

namespace {
// Puts the given text in as the value of "PlateOrders" and reads the record from it. The text must
// be valid JSON, because parse throws on anything else, and it must be a value the record accepts,
// because the result of fromJson is dereferenced directly.
InitialDataModel withPlateOrders(const char *plateOrders) {
    return *InitialDataModel::fromJson(nlohmann::json::parse(std::string(R"({"PlateOrders": )") + plateOrders + "}"));
}
} // namespace

// Tests the label lookup at two levels. plateOrderLabel gets its data as an argument, so its rows
// are independent of each other. plateOrder gets its data through the function handed to
// setInitialDataSource, so its test depends on the order of the calls. Where no text is found,
// both fall back to the number written as text.
class TestInitialDataModel : public QObject {
    Q_OBJECT

private slots:
    // The source is shared by the whole process and the last test's lambda captures local
    // variables by reference. Clearing it after each test function keeps a later call from
    // reaching variables that are gone.
    void cleanup() { setInitialDataSource(nullptr); }

    void roundTrip_data() { RecordFixture::addRoundTripRows(QStringLiteral("initial_data.json")); }
    void roundTrip() { RecordFixture::checkRoundTrip(); }

    void plateOrderLabel_data() {
        QTest::addColumn<QByteArray>("plateOrders"); // empty: no initial data
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("label");
        QTest::newRow("no initial data") << QByteArray() << 3 << "3";
        QTest::newRow("no plate orders") << QByteArray("null") << 3 << "3";
        QTest::newRow("no equal value") << QByteArray(R"([{"Value": 1, "Text": [{"Text": "Main"}]}])") << 3 << "3";
        QTest::newRow("first match, first label, whatever its language")
            << QByteArray(R"([{"Value": 3, "Text": [{"Language": 1, "Text": "Dessert"}, {"Language": 2, "Text": "Επιδόρπιο"}]},
                             {"Value": 3, "Text": [{"Language": 1, "Text": "Second"}]}])")
            << 3 << "Dessert";
        QTest::newRow("match without labels") << QByteArray(R"([{"Value": 3, "Text": []}])") << 3 << "3";
        QTest::newRow("match whose first label has no text") << QByteArray(R"([{"Value": 3, "Text": [{"Language": 1}]}])") << 3 << "3";
    }
    void plateOrderLabel() {
        QFETCH(QByteArray, plateOrders);
        QFETCH(int, number);
        QFETCH(QString, label);
        if (plateOrders.isEmpty()) {
            // The leading :: is needed: inside the class the plain name finds the test slot, not
            // the function under test.
            QCOMPARE(::plateOrderLabel(nullptr, number), label);
        } else {
            const auto data = withPlateOrders(plateOrders.constData());
            QCOMPARE(::plateOrderLabel(&data, number), label);
        }
    }

    // The table plan keeps the initial data of its first reading for the run; a reading before any sign-in
    // does not count.
    void plateOrderKeepsTheFirstLoadedData() {
        std::optional<InitialDataModel> current;
        int reads = 0;
        setInitialDataSource([&] {
            ++reads;
            return current;
        });
        QCOMPARE(plateOrder(0), QStringLiteral("0"));
        current = withPlateOrders(R"([{"Value": 0, "Text": [{"Text": "Starters"}]}])");
        QCOMPARE(plateOrder(0), QStringLiteral("Starters"));
        current = withPlateOrders(R"([{"Value": 0, "Text": [{"Text": "Second sign-in"}]}])");
        // The first call found no data and kept nothing, the second kept "Starters", and the third
        // answers from what was kept. That makes two reads for three calls.
        QCOMPARE(plateOrder(0), QStringLiteral("Starters"));
        QCOMPARE(reads, 2);
    }
};

QTEST_GUILESS_MAIN(TestInitialDataModel)
#include "tst_initial_data_model.moc"

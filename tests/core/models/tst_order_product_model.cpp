// Order lines, their modifiers, VAT entries and catalogue sizes: what they read and the exact JSON they write.
#include <QtTest>

#include "order_product_model.h"
#include "record_fixture.h"

// Checks order lines in both directions: lines built in code against the text stored in
// order_product.json, and a small reply against the fields it should fill. The tests centre on
// optional fields, where unset, empty and zero are different things and must stay apart.
class TestOrderProductModel : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data() { RecordFixture::addRoundTripRows(QStringLiteral("order_product.json")); }
    void roundTrip() { RecordFixture::checkRoundTrip(); }

    // Each row name must match an entry in order_product.json, because written() looks the
    // expected text up by the current row name.
    void written_data() {
        QTest::addColumn<OrderProductModelPtr>("line");

        // As the product editor makes it: no server id, no prices, a modifier without a qualifier.
        auto added = std::make_shared<OrderProductModel>(OrderProductModel{
            .productId = QStringLiteral("p1"),
            .cartId = QStringLiteral("8f5d3c1e-2b7a-4c1d-9e8f-0a1b2c3d4e5f"),
            .orderProductStatus = 0,
            .quantity = 1,
            .dtInitial = QStringLiteral("2025-03-05T09:07:00.000"),
            .orderProductModifiers = std::vector{OrderProductModifiersModel{.modifierId = QStringLiteral("m1"),
                                                                            .quantity = 1,
                                                                            .qualifierText = std::vector<TextModel>{},
                                                                            .finalPrice = 0.5,
                                                                            .qualifierPriceFactor = 1.0}},
        });
        QTest::newRow("new line made on this machine") << added;

        // A weighed line keeps a quantity of 1 and carries the amount in weight, here 0.4. It is
        // also the row that sets a size and a temporary price, fields the first row leaves at
        // their defaults.
        auto weighed = std::make_shared<OrderProductModel>(OrderProductModel{
            .productSizeId = QStringLiteral("s1"), .productId = QStringLiteral("p2"), .quantity = 1, .weight = 0.4,
            .tmpPrice = 3.2});
        QTest::newRow("weighed line") << weighed;
    }

    // The line is compared as text and not as parsed values, so the form of a number counts too: 1
    // and 1.0 would differ.
    void written() {
        QFETCH(OrderProductModelPtr, line);
        COMPARE_TEXT(RecordFixture::text(line->toJson()),
                 RecordFixture::written(QStringLiteral("order_product.json"), QTest::currentDataTag()));
    }

    void readValues() {
        const auto line = OrderProductModel::fromJson(nlohmann::json::parse(
            R"({"DTInitial": "2025-03-05T09:07:00", "Weight": 1, "MainModifiersPrice": 2,
                "OrderProductModifiers": [{"QualifierId": ""}], "DineInOrderProductData": {}})"));
        QVERIFY(line);
        QCOMPARE(line->dtInitial, std::optional<QString>(QStringLiteral("2025-03-05T09:07:00")));
        // Weight and MainModifiersPrice arrive as integers and must still be accepted by fields
        // that hold reals.
        QCOMPARE(line->weight, std::optional<double>(1.0));
        QCOMPARE(line->mainModifiersPrice, std::optional<double>(2.0));
        // An empty QualifierId is a set field holding an empty text, not an unset one.
        QCOMPARE(line->orderProductModifiers->front().qualifierId, std::optional<QString>(QString()));
        // An empty object still creates the nested record; what is unset is the plateOrder inside
        // it.
        QVERIFY(line->dineInOrderProductData && !line->dineInOrderProductData->plateOrder);
    }
};

QTEST_GUILESS_MAIN(TestOrderProductModel)
#include "tst_order_product_model.moc"

// The states behind the tags field and the weight dialog: what typing, separators, chips, suggestions and
// SAVE do to the tag; the weight dialog's sizes, keypad and ADD, standalone and inside the editor. The
// saved line's price follows the size chosen in the editor.
#include "editor_fixture.h"
#include "tags_field_state.h"
#include "weight_item_state.h"

using namespace EditorFixture;

namespace {
// Runs a script on a fresh field: "type:TEXT" (the input changes to TEXT), "enter:TEXT", "remove:N",
// "pick:TAG"; returns the input's text after the last step.
QString run(TagsFieldState &field, const QStringList &steps) {
    QString input;
    for (const QString &step : steps) {
        const QString verb = step.section(QLatin1Char(':'), 0, 0);
        const QString arg = step.section(QLatin1Char(':'), 1);
        if (verb == QLatin1String("type")) input = field.textEdited(arg);
        else if (verb == QLatin1String("enter")) input = field.submitted(arg);
        else if (verb == QLatin1String("remove")) field.removeTag(arg.toInt());
        else if (verb == QLatin1String("pick")) field.pickSuggestion(arg);
    }
    return input;
}

json lambWithOneSize() {
    json lamb = catalogue()[1];
    lamb["Sizes"].erase(1);
    return lamb;
}
} // namespace

class TestEditorControls : public QObject {
    Q_OBJECT

    EditorBackend backend;

    std::vector<CatalogueProductModelPtr> catalogueProducts(json products) {
        std::vector<CatalogueProductModelPtr> out;
        for (const auto &p : products) out.push_back(std::make_shared<const CatalogueProductModel>(*CatalogueProductModel::fromJson(p)));
        return out;
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(backend.server.start() != 0);
    }

    void init() {
        reset(backend);
        ServiceLocator::get<ProductCategoryViewModel>()->setProductList(catalogueProducts(catalogue()));
    }

    void tagsField_data() {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariant>("saved"); // what SAVE stores with the input as it is; invalid: nothing
        QTest::addColumn<bool>("several");    // the bulk tag dialog's field
        QTest::newRow("comma ends a tag in capitals")
            << "" << QStringList{"type:window,"} << QStringList{"WINDOW"} << "" << "" << QVariant("WINDOW") << false;
        QTest::newRow("period, blanks trimmed")
            << "" << QStringList{"type: vip ."} << QStringList{"VIP"} << "" << "" << QVariant("VIP") << false;
        QTest::newRow("Enter ends a tag") << "" << QStringList{"enter:bar"} << QStringList{"BAR"} << "" << ""
                                          << QVariant("BAR") << false;
        QTest::newRow("typed without separator is saved as typed")
            << "" << QStringList{"type:Window"} << QStringList{} << "Window" << "" << QVariant("Window") << false;
        QTest::newRow("blank before a separator is ignored")
            << "" << QStringList{"type:  ,"} << QStringList{} << "" << "" << QVariant() << false;
        QTest::newRow("line's tag as a chip, input read-only")
            << "VIP" << QStringList{"type:x,", "pick:WINDOW"} << QStringList{"VIP"} << "" << "" << QVariant("VIP") << false;
        QTest::newRow("removing the chip makes it writable")
            << "VIP" << QStringList{"remove:0", "type:terrace"} << QStringList{} << "terrace" << "" << QVariant("terrace") << false;
        QTest::newRow("removed chip, nothing typed") << "VIP" << QStringList{"remove:0"} << QStringList{} << "" << ""
                                                      << QVariant() << false;
        QTest::newRow("suggestion goes in unchanged")
            << "" << QStringList{"pick:Window seat"} << QStringList{"Window seat"} << "" << "" << QVariant("Window seat") << false;
        // Holding several: each separator ends another chip; SAVE (ADD) still takes the first.
        QTest::newRow("several: a second and a third tag")
            << "" << QStringList{"type:vip,", "type:window.", "enter:bar"} << QStringList{"VIP", "WINDOW", "BAR"} << ""
            << "" << QVariant("VIP") << true;
        QTest::newRow("several: a repeated tag is refused")
            << "" << QStringList{"type:a,", "type:a,"} << QStringList{"A"} << "" << "You've already entered that"
            << QVariant("A") << true;
        QTest::newRow("several: table tags add chips, each once")
            << "" << QStringList{"type:vip,", "pick:Window seat", "pick:Window seat"}
            << QStringList{"VIP", "Window seat"} << "" << "" << QVariant("VIP") << true;
        QTest::newRow("several: typing goes on after a chip")
            << "" << QStringList{"type:vip,", "type:terr"} << QStringList{"VIP"} << "terr" << "" << QVariant("VIP") << true;
    }
    void tagsField() {
        QFETCH(bool, several);
        QFETCH(QString, initial);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, tags);
        QFETCH(QString, input);
        QFETCH(QString, message);
        QFETCH(QVariant, saved);
        TagsFieldState field;
        field.setHoldsSeveral(several);
        field.setTagText(initial);
        const QString text = run(field, steps);
        QCOMPARE(field.tags(), tags);
        QCOMPARE(text, input);
        QCOMPARE(field.message(), message);
        QCOMPARE(field.readOnly(), !several && !tags.isEmpty());
        QCOMPARE(field.saveValue(text), saved);
    }

    void tagsFieldOffersTheTablesTagsOnce() {
        selectTable(backend, QStringLiteral("T1"));
        TagsFieldState field;
        QSignalSpy spy(&field, &TagsFieldState::suggestionsChanged);
        QCOMPARE(field.suggestions(), QStringList({"WINDOW", "VIP"}));
        // A tag stored on a line of the same table is offered next time.
        QVERIFY(load("view", "p-water"));
        editor()->setTagText(QStringLiteral("TERRACE"));
        QVERIFY(spy.count() >= 1);
        QCOMPARE(TagsFieldState().suggestions(), QStringList({"WINDOW", "VIP", "TERRACE"}));
    }

    // Standalone, a product with several sizes: no ADD until a size is chosen; a portion adds at once with
    // weight 0; the weight size brings in the keypad and asks for an amount.
    void standaloneWeightDialogWithSeveralSizes() {
        selectTable(backend, QStringLiteral("T1"));
        WeightItemState dialog;
        dialog.setProductId(QStringLiteral("p-lamb"));
        dialog.setIsStandalone(true);
        dialog.start();
        QCOMPARE(dialog.markedIndex(), -1); // the product's own id names no size
        QVERIFY(dialog.selectedSize().isEmpty());
        QVERIFY(!dialog.showAdd());
        QVERIFY(!dialog.showWeightPart());
        QCOMPARE(dialog.unit(), QStringLiteral("kg"));
        QTRY_VERIFY(editor()->cartProduct()); // the editor's store loads the product meanwhile

        dialog.tapSize(1); // portion
        QVERIFY(!editor()->showWeight());
        QVERIFY(dialog.showAdd());
        QCOMPARE(editor()->cartProduct()->productSizeId, QStringLiteral("s-portion"));
        dialog.tapSize(1); // the marked size again: no mark, still chosen
        QCOMPARE(dialog.markedIndex(), -1);
        QCOMPARE(dialog.selectedSize(), QStringLiteral("s-portion"));

        dialog.tapSize(0); // by the kilo
        QVERIFY(editor()->showWeight() && dialog.showWeightPart());
        QVERIFY(!dialog.showAdd());
        dialog.key(QStringLiteral("q1/4"));
        dialog.key(QStringLiteral("5"));
        QCOMPARE(dialog.weightText(), QStringLiteral("2.505"));
        QVERIFY(dialog.showAdd());

        dialog.add();
        QTRY_VERIFY(order()->tableLocalOrder() && !order()->tableLocalOrder()->orderProducts->empty());
        const auto line = order()->tableLocalOrder()->orderProducts->back();
        QCOMPARE(line->productId, QStringLiteral("p-lamb"));
        QCOMPARE(line->productSizeId, QStringLiteral("s-kg"));
        QCOMPARE(line->weight, 2.505);
    }

    void standaloneWeightDialogWithOneSize() {
        ServiceLocator::get<ProductCategoryViewModel>()->setProductList(catalogueProducts(json::array({lambWithOneSize()})));
        WeightItemState dialog;
        dialog.setProductId(QStringLiteral("p-lamb"));
        dialog.setIsStandalone(true);
        dialog.start();
        QVERIFY(editor()->showWeight());
        QCOMPARE(dialog.selectedSize(), QStringLiteral("s-kg"));
        QVERIFY(dialog.sizeDrawnMarked(0));
        QVERIFY(!dialog.showAdd());
        dialog.key(QStringLiteral("00")); // "000": offered although the weight is 0
        QVERIFY(dialog.showAdd());
        dialog.key(QStringLiteral("C"));
        QVERIFY(!dialog.showAdd());
        // Opening again starts from "0".
        dialog.key(QStringLiteral("q1"));
        dialog.start();
        QCOMPARE(dialog.amount(), QStringLiteral("0"));
    }

    void weightDialogInsideTheEditorSetsTheLinesWeight() {
        QVERIFY(load("view", "p-lamb"));
        WeightItemState dialog;
        dialog.setIsStandalone(false);
        dialog.start();
        QVERIFY(dialog.showWeightPart());
        QVERIFY(dialog.selectedSize().isEmpty());
        QVERIFY(!dialog.showAdd());
        dialog.key(QStringLiteral("q1/2"));
        QVERIFY(dialog.showAdd());
        dialog.add();
        QTRY_COMPARE(editor()->cartProduct()->weight, 0.5);
        QTRY_VERIFY(!editor()->updatingProduct());
        QVERIFY(!order()->tableLocalOrder()); // nothing reaches the order before SAVE
    }

    // The price the server gives the saved line follows the size chosen in the editor.
    void savedPriceFollowsTheSize_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("price");
        QTest::newRow("small") << "s-small" << 6.0;
        QTest::newRow("large") << "s-large" << 9.0;
    }
    void savedPriceFollowsTheSize() {
        QFETCH(QString, size);
        QFETCH(double, price);
        selectTable(backend, QStringLiteral("T1"));
        QVERIFY(load("view", "p-salad"));
        const QString cartId = *editor()->cartProduct()->cartId;
        TestSupport::await(editor()->updateSize(size));
        editor()->updateQuantity(2);
        editor()->save(QStringLiteral("view"));
        QTRY_VERIFY(order()->tableLocalOrder());
        const auto lines = *order()->tableLocalOrder()->orderProducts;
        const auto it = std::find_if(lines.begin(), lines.end(), [&](const auto &l) { return l->cartId == cartId; });
        QVERIFY(it != lines.end());
        QCOMPARE((*it)->tmpPrice, price * 2);
    }
};

QTEST_MAIN(TestEditorControls)
#include "tst_editor_controls.moc"

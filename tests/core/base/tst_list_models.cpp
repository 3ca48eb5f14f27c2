// Every list model the screens show, filled, filled again with fewer rows and emptied under the model tester;
// each of its roles reads on every row.
#include <QAbstractItemModelTester>
#include <QtTest>
#include <functional>
#include <memory>

#include "catalogue_list_models.h"
#include "editor_list_model.h"
#include "order_line_list_model.h"
#include "order_list_model.h"
#include "order_product_list_model.h"
#include "payment_form_models.h"
#include "payment_screen.h"
#include "pos_list_model.h"
#include "table_list_models.h"

namespace {
// Fills the model with `rows` records.
using Fill = std::function<void(QAbstractItemModel *, int rows)>;
using Make = std::function<QAbstractItemModel *()>;

// Calls make with 0 to n - 1 and keeps the results in that order; n = 0 gives an empty vector.
// Callers must name Record, since it cannot be deduced from a lambda through std::function.
template <typename Record>
std::vector<Record> records(int n, const std::function<Record(int)> &make) {
    std::vector<Record> out;
    for (int i = 0; i < n; ++i) out.push_back(make(i));
    return out;
}
QString id(int i) { return QStringLiteral("id-%1").arg(i); }

// line(4) has cart id "id-4", product id "p-4" and quantity 5. A new object is made at each call,
// so a refill brings a different record under the same cart id.
OrderProductModelPtr line(int i) {
    auto l = std::make_shared<OrderProductModel>();
    l->cartId = id(i);
    l->productId = QStringLiteral("p-%1").arg(i);
    l->quantity = i + 1;
    return l;
}
} // namespace

class TestListModels : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a factory with a filler. The filler gets the model as a plain
    // QAbstractItemModel and casts it back unchecked, so both halves of a row must name the same
    // model class.
    void passTheModelTester_data() {
        QTest::addColumn<Make>("make");
        QTest::addColumn<Fill>("fill");
        QTest::newRow("product categories") << Make([] { return new ProductCategoryListModel; }) << Fill([](auto *m, int n) {
            static_cast<ProductCategoryListModel *>(m)->setCategories(
                records<ProductCategoryModel>(n, [](int i) { ProductCategoryModel c; c.id = id(i); c.color = "#000000"; return c; }));
        });
        QTest::newRow("catalogue products") << Make([] { return new CatalogueProductListModel; }) << Fill([](auto *m, int n) {
            static_cast<CatalogueProductListModel *>(m)->setProducts(
                records<CatalogueProductModelPtr>(n, [](int i) {
                    CatalogueProductModel p;
                    p.id = id(i);
                    // Alternates between false and true, so that both kinds of product are read.
                    p.hasWeight = i % 2;
                    return std::make_shared<const CatalogueProductModel>(std::move(p));
                }));
        });
        QTest::newRow("orders") << Make([] { return new OrderListModel; }) << Fill([](auto *m, int n) {
            static_cast<OrderListModel *>(m)->setOrders(records<OrderModelPtr>(n, [](int i) {
                auto o = std::make_shared<OrderModel>();
                o->id = id(i);
                // One line per order, so that the order's list of lines is not empty.
                o->orderProducts = std::vector<OrderProductModelPtr>{line(i)};
                return o;
            }));
        });
        QTest::newRow("order products") << Make([] { return new OrderProductListModel; }) << Fill([](auto *m, int n) {
            static_cast<OrderProductListModel *>(m)->setLines(records<OrderProductModelPtr>(n, line));
        });
        // The ids end at id-8 whatever n is: 3 rows are id-6 to id-8, 5 rows are id-4 to id-8, and
        // 2 rows are id-7 and id-8.
        QTest::newRow("order lines, kept by cart id") << Make([] { return new OrderLineListModel; }) << Fill([](auto *m, int n) {
            // Fewer rows keep the later ones, so rows go from the front and the kept ones move up.
            static_cast<OrderLineListModel *>(m)->setLines(records<OrderProductModelPtr>(n, [n](int i) { return line(9 - n + i); }));
        });
        QTest::newRow("payment types") << Make([] { return new PaymentTypeListModel; }) << Fill([](auto *m, int n) {
            static_cast<PaymentTypeListModel *>(m)->setTypes(
                records<PaymentTypeModel>(n, [](int i) { PaymentTypeModel t; t.id = id(i); return t; }), 1);
        });
        QTest::newRow("payment methods") << Make([] { return new PaymentMethodsModel; }) << Fill([](auto *m, int n) {
            static_cast<PaymentMethodsModel *>(m)->setCells(
                records<PaymentMethodCell>(n, [](int i) { PaymentMethodCell c; c.typeId = id(i); return c; }));
        });
        QTest::newRow("partial lines") << Make([] { return new PartialLinesModel; }) << Fill([](auto *m, int n) {
            static_cast<PartialLinesModel *>(m)->setLines(
                records<PartialLine>(n, [](int i) { PartialLine l; l.title = id(i); l.unitPrice = i; return l; }));
        });
        QTest::newRow("terminals") << Make([] { return new PosListModel; }) << Fill([](auto *m, int n) {
            static_cast<PosListModel *>(m)->setDevices(records<PosModel>(n, [](int i) { PosModel p; p.id = id(i); return p; }));
        });
        QTest::newRow("payment history") << Make([] { return new PaymentHistoryListModel; }) << Fill([](auto *m, int n) {
            static_cast<PaymentHistoryListModel *>(m)->setItems(
                records<PaymentHistoryModel>(n, [](int i) { PaymentHistoryModel h; h.amount = i; return h; }), "en");
        });
        QTest::newRow("table categories") << Make([] { return new TableCategoryListModel; }) << Fill([](auto *m, int n) {
            static_cast<TableCategoryListModel *>(m)->setCategories(
                records<TableCategoryModel>(n, [](int i) { TableCategoryModel c; c.id = id(i); return c; }));
        });
        // The status alternates between 0 and 1 from row to row.
        QTest::newRow("tables") << Make([] { return new TableListModel; }) << Fill([](auto *m, int n) {
            static_cast<TableListModel *>(m)->setTables(records<TableModel>(n, [](int i) { TableModel t; t.id = id(i); t.tableStatus = i % 2; return t; }));
        });
        // The names given to the constructor are the keys that each row map carries below.
        QTest::newRow("editor lists") << Make([] { return new EditorListModel({"id", "name"}); }) << Fill([](auto *m, int n) {
            QList<QVariantMap> rows;
            for (int i = 0; i < n; ++i) rows << QVariantMap{{"id", id(i)}, {"name", i}};
            static_cast<EditorListModel *>(m)->setRows(rows);
        });
    }
    // Runs one model through a series of fills and checks its size, count and roles after each.
    // The tester listens all the while, so a wrong insert, remove or reset signal fails the step
    // that sent it.
    void passTheModelTester() {
        QFETCH(Make, make);
        QFETCH(Fill, fill);
        std::unique_ptr<QAbstractItemModel> model(make());
        // In QtTest mode a broken model rule fails the running test instead of only being logged.
        // The tester is declared after the model, so it is destroyed first.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The sizes fill an empty model, grow it, shrink it, empty it and fill it once more.
        for (const int rows : {3, 5, 2, 0, 4}) {
            fill(model.get(), rows);
            QCOMPARE(model->rowCount(), rows);
            // The count property must agree with rowCount. A model without that property would
            // read as 0 and fail at the first size, 3.
            QCOMPARE(model->property("count").toInt(), rows);
            const auto roles = model->roleNames();
            // With no roles the loops below would pass without reading anything.
            QVERIFY(!roles.isEmpty());
            // The values are not compared; each role only has to be readable on each row.
            for (int row = 0; row < rows; ++row)
                for (auto it = roles.cbegin(); it != roles.cend(); ++it) model->index(row, 0).data(it.key());
        }
    }
};

QTEST_MAIN(TestListModels)
#include "tst_list_models.moc"

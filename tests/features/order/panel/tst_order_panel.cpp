// The order panel's footer around a card payment, read from the payment store as the panel on screen reads
// it: there while no card payment runs and after one succeeded, gone while one is under way or did not go
// through. Its rows after a new catalogue.
#include <QSignalSpy>
#include <QtTest>

#include "catalogue_rules.h"
#include "dine_in_order_state.h"
#include "order_line_list_model.h"
#include "order_panel.h"
#include "product_category_viewmodel.h"
#include "payment_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_support.h"

class TestOrderPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        TestSupport::initApp();
        auto *tables = ServiceLocator::get<TableCategoryViewModel>();
        TableModel table;
        table.id = QStringLiteral("T1");
        table.dineInOrder = std::make_shared<OrderModel>();
        table.dineInOrder->totalPrice = 12.0;
        table.dineInOrder->remainingPrice = 12.0;
        tables->setSelectedTableValue(QStringLiteral("T1"));
        tables->setSelectedTableData(table);
    }

    // When the store ends select mode on its own (after a bulk edit, a move), the panel shows it ended: its
    // header and title no longer ask to select products.
    void selectModeEndsWithTheStore() {
        OrderPanel panel;
        QSignalSpy changed(&panel, &OrderPanel::isSelectModeChanged);
        panel.toggleSelected();
        QVERIFY(panel.isSelectMode());
        auto *dineIn = ServiceLocator::get<DineInOrderState>();
        QVERIFY(dineIn->isSelectMode());
        dineIn->setIsSelectMode(false);
        QVERIFY(!panel.isSelectMode());
        QCOMPARE(changed.size(), 2);
        // Selecting again works from the state left.
        panel.toggleSelected();
        QVERIFY(panel.isSelectMode());
        QVERIFY(dineIn->isSelectMode());
        panel.toggleSelected();
        QVERIFY(!panel.isSelectMode());
        QVERIFY(!dineIn->isSelectMode());
    }

    // A new catalogue tells the screens of every row value it changed (a product renamed, a size renamed, a
    // product gone), whichever roles it names.
    void aNewCatalogueTellsOfEveryRowValueItChanged() {
        const auto catalogueOf = [](const char *coffee, const char *small, bool withTea) {
            std::vector<CatalogueProductModel> products;
            CatalogueProductModel p1;
            p1.id = QStringLiteral("p1");
            p1.text = std::vector<TextModel>{TextModel({.text = QString::fromUtf8(coffee)})};
            SizeModel s1;
            s1.productSizeId = QStringLiteral("s1");
            s1.sizeText = std::vector<TextModel>{TextModel({.text = QString::fromUtf8(small)})};
            p1.sizes = std::vector<SizeModel>{s1};
            products.push_back(p1);
            if (withTea) {
                CatalogueProductModel p2;
                p2.id = QStringLiteral("p2");
                p2.text = std::vector<TextModel>{TextModel({.text = QStringLiteral("Tea")})};
                products.push_back(p2);
            }
            return catalogue_rules::shareProducts(std::move(products));
        };
        auto *catalogue = ServiceLocator::get<ProductCategoryViewModel>();
        catalogue->setProductList(catalogueOf("Coffee", "Small", true));
        std::vector<OrderProductModelPtr> lines;
        for (const char *product : {"p1", "p2"}) {
            auto line = std::make_shared<OrderProductModel>();
            line->cartId = QStringLiteral("cart-") + QString::fromLatin1(product);
            line->productId = QString::fromLatin1(product);
            line->productSizeId = QStringLiteral("s1");
            line->quantity = 1;
            lines.push_back(line);
        }
        // The rows as a list of lines shows them (the panel's own rebuild would tell of every role anyway).
        OrderLineListModel model;
        model.setLines(lines);
        OrderLineListModel *rows = &model;
        QCOMPARE(rows->rowCount(), 2);
        const QList<int> roles = rows->roleNames().keys();
        const auto values = [&] {
            QList<QVariantList> out;
            for (int r = 0; r < rows->rowCount(); ++r) {
                QVariantList row;
                for (int role : roles) row.append(rows->data(rows->index(r), role));
                out.append(row);
            }
            return out;
        };
        const auto before = values();

        QSignalSpy told(rows, &QAbstractItemModel::dataChanged);
        catalogue->setProductList(catalogueOf("Espresso", "Double", false));
        const auto after = values();
        QVERIFY(before != after);
        for (int r = 0; r < rows->rowCount(); ++r)
            for (int i = 0; i < roles.size(); ++i) {
                if (before[r][i] == after[r][i]) continue;
                const bool toldOf = std::any_of(told.begin(), told.end(), [&](const QList<QVariant> &signal) {
                    const auto from = signal[0].value<QModelIndex>(), to = signal[1].value<QModelIndex>();
                    const auto named = signal[2].value<QList<int>>();
                    return from.row() <= r && r <= to.row() && (named.isEmpty() || named.contains(roles[i]));
                });
                if (!toldOf)
                    QFAIL(qPrintable(QStringLiteral("row %1, %2 changed untold").arg(r).arg(QString::fromLatin1(rows->roleNames()[roles[i]]))));
            }
    }

    void footerAroundACardPayment_data() {
        QTest::addColumn<int>("status"); // -1: no card payment
        QTest::addColumn<bool>("shown");
        QTest::newRow("none") << -1 << true;
        QTest::newRow("success") << int(CardPaymentEnum::success) << true;
        QTest::newRow("pending") << int(CardPaymentEnum::pending) << false;
        QTest::newRow("by hand") << int(CardPaymentEnum::payManually) << false;
        QTest::newRow("failed") << int(CardPaymentEnum::failed) << false;
        QTest::newRow("cancelled") << int(CardPaymentEnum::cancelled) << false;
    }
    void footerAroundACardPayment() {
        QFETCH(int, status);
        QFETCH(bool, shown);
        OrderPanel panel;
        panel.componentComplete();
        QSignalSpy changed(&panel, &OrderPanel::changed);
        auto *payment = ServiceLocator::get<PaymentViewModel>();
        payment->setCardPaymentStatus(CardPaymentEnum::pending);
        payment->setCardPaymentStatus(status < 0 ? std::nullopt
                                                 : std::optional(CardPaymentEnum::Value(status)));
        QCOMPARE(panel.showFooter(), shown);
        QVERIFY(changed.count() > 0);
        payment->setCardPaymentStatus(std::nullopt);
    }
};

QTEST_MAIN(TestOrderPanel)
#include "tst_order_panel.moc"

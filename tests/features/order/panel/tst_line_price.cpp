// The rows' line prices against a real local server: the panel asks one price per line and content, however
// often its rows are made (scrolled out and back, the list made anew), and asks again once a line's priced
// content changes. A row shows the price it was given, whether it asked or another row of the line did.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "app_main.h"
#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "cart_state.h"
#include "format_helpers.h"
#include "order_line_list_model.h"
#include "order_line_rules.h"
#include "test_server.h"
#include "test_support.h"

namespace {
constexpr int kLines = 300;

OrderProductModelPtr makeLine(int n) {
    auto line = std::make_shared<OrderProductModel>();
    line->cartId = QStringLiteral("cart-%1").arg(n);
    line->productId = QStringLiteral("p-%1").arg(n % 7);
    line->productSizeId = QStringLiteral("s-1");
    line->quantity = 1 + n % 3;
    line->orderProductStatus = 0;
    return line;
}

QQuickItem *itemNamed(QQuickItem *root, const QString &name) {
    if (!root) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = itemNamed(child, name)) return found;
    return nullptr;
}

// The price text of the row shown for the line, "-" while no row stands for it.
QString priceShown(QQuickItem *list, const QString &cartId) {
    const auto contentItem = list->property("contentItem").value<QQuickItem *>();
    if (!contentItem) return QStringLiteral("-");
    for (QQuickItem *row : contentItem->childItems())
        if (row->isVisible() && row->property("cartId").toString() == cartId)
            if (QQuickItem *label = itemNamed(row, QStringLiteral("price"))) return label->property("text").toString();
    return QStringLiteral("-");
}
} // namespace

class TestLinePrice : public QObject {
    Q_OBJECT

    TestServer server;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    OrderLineListModel *rows = nullptr;
    QQuickItem *list = nullptr;
    std::vector<OrderProductModelPtr> lines;

    // How often each line was asked for, by cart id.
    QHash<QString, int> asked() const {
        QHash<QString, int> counts;
        for (const auto &r : server.requests())
            if (r.path == QLatin1String("Takeaway/PricingOrderProduct"))
                ++counts[QString::fromStdString(r.json().value("CartId", std::string()))];
        return counts;
    }
    int askedTotal() const { return server.count(QStringLiteral("Takeaway/PricingOrderProduct")); }

    // The list of rows as the panel draws them: a short view, so that scrolling makes and drops rows.
    void makeList() {
        delete list;
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport App\n"
                          "ListView { width: 300; height: 120; cacheBuffer: 0; clip: true\n"
                          "  property OrderLineListModel rows\n  model: rows\n"
                          "  delegate: ProductPrice { height: 30; rows: ListView.view.rows; cartId: model.cartId } }",
                          QUrl(QStringLiteral("qrc:/tests/Rows.qml")));
        list = qobject_cast<QQuickItem *>(component.createWithInitialProperties({{"rows", QVariant::fromValue(rows)}}));
        QVERIFY2(list, qPrintable(component.errorString()));
        list->setParentItem(window->contentItem());
    }

    void scrollThrough() {
        const qreal end = list->property("contentHeight").toReal() - list->height();
        for (qreal y = 0; y <= end; y += 60) {
            list->setProperty("contentY", y);
            QTest::qWait(1);
        }
        for (qreal y = end; y >= 0; y -= 90) {
            list->setProperty("contentY", y);
            QTest::qWait(1);
        }
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        server.on("POST", "Takeaway/PricingOrderProduct", [](const RecordedRequest &r) {
            // The price tells the quantity it was worked out for.
            return ScriptedReply::json(2.5 * r.json().value("Quantity", 0));
        });
        QVERIFY(server.start() != 0);
        ServiceLocator::get<AuthStateManager>()->setApiUrl(server.baseUrl());
        ServiceLocator::get<AppViewModel>()->setModeValue(QStringLiteral("Takeaway"));

        engine = std::make_unique<QQmlEngine>();
        prepareEngine(*engine);
        window = std::make_unique<QQuickWindow>();
        window->resize(320, 200);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        rows = new OrderLineListModel(window.get());
        for (int n = 0; n < kLines; ++n) lines.push_back(makeLine(n));
        rows->setLines(lines);
    }

    void cleanupTestCase() {
        delete list;
        window.reset();
        engine.reset();
    }

    void oneQuestionPerLineHoweverOftenRowsAreMade() {
        makeList();
        scrollThrough();
        scrollThrough();
        // The list made anew over the same lines, and over copies of them with the same content.
        makeList();
        scrollThrough();
        std::vector<OrderProductModelPtr> copies;
        for (const auto &line : lines) copies.push_back(std::make_shared<OrderProductModel>(*line));
        rows->setLines(copies);
        lines = copies;
        scrollThrough();
        QTRY_COMPARE(int(asked().size()), kLines);
        QTest::qWait(100);
        const auto counts = asked();
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) QVERIFY2(it.value() == 1, qPrintable(it.key()));
        QCOMPARE(askedTotal(), kLines);

        // Rows made again show the answer for their line.
        list->setProperty("contentY", 0);
        for (int n = 0; n < 3; ++n)
            QTRY_COMPARE(priceShown(list, *lines[n]->cartId), string_helper::formatCurrency(2.5 * *lines[n]->quantity));
    }

    // The store pricing a line makes its rows ask again only when the line's priced content changed.
    void pricingAgainAsksOnlyForChangedContent_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("asksAgain");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("comments") << "comments" << false;
        QTest::newRow("an answered price") << "answer" << false;
        QTest::newRow("quantity") << "quantity" << true;
        QTest::newRow("a modifier") << "modifier" << true;
        QTest::newRow("size") << "size" << true;
        QTest::newRow("discount") << "discount" << true;
    }
    void pricingAgainAsksOnlyForChangedContent() {
        QFETCH(QString, change);
        QFETCH(bool, asksAgain);
        list->setProperty("contentY", 0);
        const auto &line = lines.front();
        QTRY_VERIFY(priceShown(list, *line->cartId) != "-");
        const QString cartId = *line->cartId;
        QTest::qWait(100);
        server.clearRequests();

        if (change == "comments") line->comments = QStringLiteral("no ice");
        if (change == "answer") line->totalProductsPrice = 99.0;
        if (change == "quantity") line->quantity = *line->quantity + 1;
        if (change == "modifier")
            line->orderProductModifiers = std::vector<OrderProductModifiersModel>{{.modifierId = QStringLiteral("m-1"), .quantity = 1}};
        if (change == "size") line->productSizeId = QStringLiteral("s-2");
        if (change == "discount") line->individualDiscountPercentage = QStringLiteral("10%");
        auto *cart = ServiceLocator::get<CartState>();
        cart->setLoadItemPrice(cartId);
        cart->setLoadItemPrice(QString());
        // Pricing twice more with nothing changed after that asks nothing more.
        cart->setLoadItemPrice(cartId);
        cart->setLoadItemPrice(QString());

        if (asksAgain) {
            QTRY_COMPARE(asked().value(cartId), 1);
            QCOMPARE(server.lastRequest("Takeaway/PricingOrderProduct")->json().value("Quantity", 0), int(*line->quantity));
            QTRY_COMPARE(priceShown(list, cartId), string_helper::formatCurrency(2.5 * *line->quantity));
        }
        QTest::qWait(200);
        QCOMPARE(askedTotal(), asksAgain ? 1 : 0);
        // The line's content as it now stands is remembered: a list made anew asks nothing.
        makeList();
        QTRY_COMPARE(priceShown(list, cartId), string_helper::formatCurrency(2.5 * *line->quantity));
        QTest::qWait(100);
        QCOMPARE(askedTotal(), asksAgain ? 1 : 0);
    }

    // A failed question is not remembered: the next row made for the line asks again.
    void failedAnswerIsAskedAgain() {
        const auto &line = lines.back();
        line->quantity = 40;
        server.on("POST", "Takeaway/PricingOrderProduct", ScriptedReply::json({{"ErrorCode", "Down"}}, 500));
        server.clearRequests();
        makeList();
        list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
        QTRY_COMPARE(asked().value(*line->cartId), 1);
        server.on("POST", "Takeaway/PricingOrderProduct", [](const RecordedRequest &r) {
            return ScriptedReply::json(2.5 * r.json().value("Quantity", 0));
        });
        makeList();
        list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
        QTRY_COMPARE(asked().value(*line->cartId), 2);
    }
};

QTEST_MAIN(TestLinePrice)
#include "tst_line_price.moc"

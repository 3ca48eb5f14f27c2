// The order panel's rows in a real window: a row shows the modifiers, the tag and the comments button only
// when its line has them, and a row kept in place while its line changes gains and loses them with the line.
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include "app_main.h"
#include "app_viewmodel.h"
#include "demo_backend.h"
#include "order_viewmodel.h"
#include "product_category_viewmodel.h"
#include "test_support.h"

namespace {
// Searches depth first in child order and returns the first match. An invisible item ends the
// search of its whole subtree, so nullptr means absent or hidden alike. A null root is accepted,
// so the result of row() can be passed in before the row exists.
QQuickItem *findShown(QQuickItem *root, const QString &objectName) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->objectName() == objectName) return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findShown(child, objectName)) return found;
    return nullptr;
}

// Matches a substring, where findShown needs the exact name. An item without a "text" property
// yields an empty string, so the walk simply goes on to its children.
bool showsText(QQuickItem *root, const QString &text) {
    if (!root || !root->isVisible()) return false;
    if (root->property("text").toString().contains(text)) return true;
    const auto children = root->childItems();
    return std::any_of(children.begin(), children.end(), [&](QQuickItem *c) { return showsText(c, text); });
}

// The product and price are fixed, so two lines differ only in cart id and the three optional
// parts. A false flag leaves its field as the model constructs it.
OrderProductModelPtr line(const QString &cartId, bool modifiers, bool tag, bool comments) {
    auto l = std::make_shared<OrderProductModel>();
    l->cartId = cartId;
    l->productId = QStringLiteral("p-moussaka");
    l->orderProductStatus = 0;
    l->quantity = 1;
    l->tmpPrice = 12.0;
    l->totalProductsPrice = 12.0;
    // Quantity 2 with the text "Feta" is what verifyParts looks for as "Feta(2)".
    if (modifiers)
        l->orderProductModifiers = std::vector<OrderProductModifiersModel>{
            {.quantity = 2, .modifierText = std::vector<TextModel>{TextModel({.text = QStringLiteral("Feta")})}}};
    if (tag) l->tagText = QStringLiteral("window");
    if (comments) l->comments = QStringLiteral("no salt");
    return l;
}
} // namespace

class TestOrderRows : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoBackend> backend;
    // Declared between the back end and the window: members are destroyed in reverse order, so the
    // window goes before the engine even when cleanupTestCase has not reset them.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;

    OrderViewModel *orders() const { return ServiceLocator::get<OrderViewModel>(); }
    QQuickItem *row(const QString &cartId) const { return findShown(window->contentItem(), "line_" + cartId); }

    // What the row of the line shows of its optional parts.
    void verifyParts(const QString &cartId, bool modifiers, bool tag, bool comments) {
        // A failed check returns from this helper only; the test is marked as failed, but the
        // calling slot runs on.
        QQuickItem *r = row(cartId);
        QVERIFY(r);
        // Comparing with the flag checks both directions: a part must show when expected and must
        // be absent when not.
        QCOMPARE(showsText(r, QStringLiteral("Feta(2)")), modifiers);
        QCOMPARE(findShown(r, "tagButton") != nullptr, tag);
        QCOMPARE(findShown(r, "commentsButton") != nullptr, comments);
    }

private slots:
    void initTestCase() {
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        // The style has to be chosen before the first QML that loads Qt Quick Controls.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        TestSupport::initApp();
        backend = std::make_unique<DemoBackend>();
        QVERIFY(backend->start() != 0);
        // The address is known only once start() has succeeded, and it must be set before the
        // product request below.
        TestSupport::useDemoServer(backend->baseUrl());
        // A row needs its line's product.
        TestSupport::await(ServiceLocator::get<ProductCategoryViewModel>()->getProductCategories());
        QVERIFY(ServiceLocator::get<ProductCategoryViewModel>()->hasProductList());
        ServiceLocator::get<AppViewModel>()->setIsMobile(false);
        engine = std::make_unique<QQmlEngine>();
        prepareEngine(*engine);
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport App\nOrderMobileView { width: 400; height: 800 }",
                          QUrl(QStringLiteral("qrc:/tests/Rows.qml")));
        window = std::make_unique<QQuickWindow>();
        window->resize(400, 800);
        // The result is null when the QML fails to compile or its root is not an item; the next
        // check then prints the component's errors.
        auto *view = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        // A created item has no visual parent by itself. Without this it would not be drawn, and
        // row(), which searches from contentItem, would find nothing.
        view->setParentItem(window->contentItem());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanupTestCase() {
        // The order store comes from the ServiceLocator and is not owned here, so its lines are
        // emptied while the view and engine still exist.
        orders()->setOrderProducts({});
        window.reset();
        engine.reset();
        backend.reset();
    }

    void partsFollowTheLine_data() {
        QTest::addColumn<bool>("modifiers");
        QTest::addColumn<bool>("tag");
        QTest::addColumn<bool>("comments");
        // Each part is tried alone as well as together, so a part bound to another part's field
        // fails in a single-part row, where "all" would hide it.
        QTest::newRow("none") << false << false << false;
        QTest::newRow("modifiers") << true << false << false;
        QTest::newRow("tag") << false << true << false;
        QTest::newRow("comments") << false << false << true;
        QTest::newRow("all") << true << true << true;
    }
    void partsFollowTheLine() {
        QFETCH(bool, modifiers);
        QFETCH(bool, tag);
        QFETCH(bool, comments);
        // The plain line stands beside the tested one to show that parts of one row do not appear
        // in its neighbour.
        orders()->setOrderProducts({line("plain", false, false, false), line("c1", modifiers, tag, comments)});
        QTRY_VERIFY(row("c1"));
        // Finding the row does not mean its layout is done, so pending polish is waited for before
        // the parts are checked.
        QVERIFY(QQuickTest::qWaitForPolish(window.get()));
        verifyParts("c1", modifiers, tag, comments);
        verifyParts("plain", false, false, false);
    }

    // The row stays (the list keeps rows by cart id) while its line gains every part and loses it again.
    void keptRowGainsAndLosesParts() {
        orders()->setOrderProducts({line("kept", false, false, false)});
        QTRY_VERIFY(row("kept"));
        // QPointer turns null if the row is destroyed, so a new row that happens to get the same
        // address cannot pass as the old one.
        QPointer<QQuickItem> before = row("kept");
        // This is a new line object with the same cart id, so the row has to take its parts from
        // the replacement.
        orders()->setOrderProducts({line("kept", true, true, true)});
        QTRY_VERIFY(findShown(row("kept"), "commentsButton"));
        QCOMPARE(row("kept"), before.data());
        verifyParts("kept", true, true, true);
        orders()->setOrderProducts({line("kept", false, false, false)});
        // This also holds when the row is missing, since findShown accepts null. The null check in
        // verifyParts is what demands that the row is still there.
        QTRY_VERIFY(!findShown(row("kept"), "commentsButton"));
        QCOMPARE(row("kept"), before.data());
        verifyParts("kept", false, false, false);
    }
};

QTEST_MAIN(TestOrderRows)
#include "tst_order_rows.moc"

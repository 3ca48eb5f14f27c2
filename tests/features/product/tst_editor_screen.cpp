// The product editor on screen against the demo back-end: from the wide catalogue a product with extras
// opens the editor in the bottom sheet; a size, an extra with a qualifier and a tag are picked, SAVE puts
// the line into the table's order panel with those choices at the server's price. Also the narrow page,
// closing without SAVE, and the weight dialog inside the editor. With PELMORA_SHOTS set, screenshots of the
// sheet, the page and the weight dialog are written there.
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtTest>

#include "app_main.h"
#include "app_router.h"
#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "demo_backend.h"
#include "format_helpers.h"
#include "lang.h"
#include "order_viewmodel.h"
#include "product_category_viewmodel.h"
#include "product_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_support.h"

using nlohmann::json;

namespace {
QQuickItem *findItem(QQuickItem *root, const QString &objectName) {
    if (!root) return nullptr;
    if (root->objectName() == objectName && root->isVisible()) return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, objectName)) return found;
    return nullptr;
}

QList<QQuickItem *> findAll(QQuickItem *root, const QString &objectName) {
    QList<QQuickItem *> out;
    if (!root || !root->isVisible()) return out;
    if (root->objectName() == objectName) out << root;
    for (QQuickItem *child : root->childItems()) out += findAll(child, objectName);
    return out;
}

QQuickItem *findText(QQuickItem *root, const QString &text) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->property("text").toString() == text) return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findText(child, text)) return found;
    return nullptr;
}

void click(QQuickWindow *window, QQuickItem *item) {
    QVERIFY(item);
    // Sheets slide in: wait until the item stands inside the window.
    QTRY_VERIFY(item->mapToScene(QPointF(0, item->height())).y() <= window->height());
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void shot(QQuickWindow *window, const char *name) {
    if (qEnvironmentVariableIsEmpty("PELMORA_SHOTS")) return;
    QTest::qWait(400); // let the sheet's entrance finish
    window->grabWindow().save(qEnvironmentVariable("PELMORA_SHOTS") + QLatin1Char('/') + QLatin1String(name));
}

ProductViewModel *editor() { return ServiceLocator::get<ProductViewModel>(); }
OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }
} // namespace

class TestEditorScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoBackend> backend;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;

    QQuickItem *root() const { return window->contentItem(); }

    QQuickItem *load(const QByteArray &qml) {
        QQmlComponent component(engine.get());
        component.setData(qml, QUrl(QStringLiteral("qrc:/tests/EditorScreen.qml")));
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item) qWarning() << component.errorString();
        if (item) item->setParentItem(window->contentItem());
        return item;
    }

private slots:
    void initTestCase() {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        TestSupport::initApp();
        backend = std::make_unique<DemoBackend>();
        // One table, with the order the demo keeps for it.
        backend->server().onPrefix("GET", "Table/GetById/", [this](const RecordedRequest &r) {
            if (!backend->isAuthorized(r)) return DemoBackend::unauthorized();
            const std::string id = r.lastSegment().toStdString();
            json table = {{"Id", id}, {"TableStatus", 1}, {"Text", json::array({{{"Language", 1}, {"Text", "T1"}}})},
                          {"TagTexts", json::array({"WINDOW"})}};
            const json &stored = backend->state()["orders"];
            if (stored.is_object() && stored.contains(id)) table["DineInOrder"] = stored[id];
            return ScriptedReply::json(table);
        });
        QVERIFY(backend->start() != 0);

        TestSupport::useDemoServer(backend->baseUrl());
        auto *app = ServiceLocator::get<AppViewModel>();
        TestSupport::await(app->getInitialData());
        QVERIFY(app->hasInitialData());
        AppSettingsModel settings = app->appSettings();
        settings.autoAdd = false;
        TestSupport::await(app->setAppSettings(settings));
        app->setIsMobile(false);
        TestSupport::await(ServiceLocator::get<ProductCategoryViewModel>()->getProductCategories());

        ServiceLocator::get<TableCategoryViewModel>()->setSelectedTable(QStringLiteral("t-1"));
        TestSupport::await(ServiceLocator::get<TableCategoryViewModel>()->getTableById());
        app->setModeValue(QStringLiteral("dineIn"));

        engine = std::make_unique<QQmlEngine>();
        prepareEngine(*engine);
        window = std::make_unique<QQuickWindow>();
        window->resize(1280, 800);
        window->setColor(Qt::white);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The shell's screen host, as the root view holds it.
        {
            QQmlComponent hostComponent(engine.get());
            hostComponent.setData("import QtQuick\nimport QtQuick.Templates as T\nimport App\n"
                                  "Item { id: box; readonly property Item overlayItem: T.Overlay.overlay\n"
                                  "  ShellDialogs { host: box.overlayItem } }",
                                  QUrl(QStringLiteral("qrc:/tests/ScreenHost.qml")));
            auto *hostItem = qobject_cast<QQuickItem *>(hostComponent.create());
            QVERIFY2(hostItem, qPrintable(hostComponent.errorString()));
            hostItem->setParent(window.get());
            hostItem->setParentItem(window->contentItem());
        }
    }

    void cleanupTestCase() {
        window.reset();
        engine.reset();
        backend.reset();
    }

    // The catalogue's editor road, as the product grid takes it for a product with extras: load in mode
    // "view", then open the sheet; the order panel beside it shows the table's lines.
    void savedLineReachesTheOrderPanel() {
        QQuickItem *scene = load(
            "import QtQuick\nimport QtQuick.Controls\nimport App\n"
            "Item { id: scene; width: 1280; height: 800\n"
            "  Button { objectName: 'catalogueProduct'; text: 'Greek salad'; x: 20; y: 20\n"
            "    onClicked: ProductViewModel.startGetProductById('view', 'p-greek-salad', '', null, false) }\n"
            "  Connections { target: ProductViewModel\n"
            "    function onProductLoaded(ok, productId, mode) {\n"
            "      if (ok) ProductViewModel.openProductEditor(scene, productId, 'view', false) } }\n"
            "  OrderMobileView { objectName: 'orderPanel'; x: 800; width: 480; height: 800 }\n"
            "}");
        QVERIFY(scene);
        click(window.get(), findItem(root(), "catalogueProduct"));

        QQuickItem *sheet = nullptr;
        QTRY_VERIFY((sheet = findItem(root(), "productDesktopView")) && sheet->property("ready").toBool());
        QTRY_VERIFY(findItem(sheet, "sizeButton"));
        QTest::qWait(400); // the sheet's entrance
        QCOMPARE(findAll(sheet, "sizeButton").size(), 2);
        // The new line takes the first size, the mode's order type and the product's plate order at start.
        QTRY_COMPARE(editor()->cartProduct()->productSizeId, QStringLiteral("sz-greek-salad-1"));
        QTRY_COMPARE(editor()->cartProduct()->orderTypeId, QStringLiteral("ot-dine"));
        QCOMPARE(editor()->cartProduct()->dineInOrderProductData->plateOrder, 1);

        // A size, an extra with a qualifier.
        click(window.get(), findAll(sheet, "sizeButton").at(1));
        QTRY_COMPARE(editor()->cartProduct()->productSizeId, QStringLiteral("sz-greek-salad-2"));
        click(window.get(), findAll(sheet, "qualifierButton").at(1)); // "extra"
        click(window.get(), findAll(sheet, "modifierButton").at(0)); // feta
        QTRY_VERIFY(editor()->hasLineModifiers());
        const auto entry = editor()->cartProduct()->orderProductModifiers->front();
        QCOMPARE(entry.modifierId, QStringLiteral("m-feta"));
        QCOMPARE(entry.qualifierId, QStringLiteral("q-extra"));
        QCOMPARE(entry.qualifierPriceFactor, 1.5);
        QTRY_VERIFY(findItem(sheet, "lineModifierButton"));

        // A tag from the table's suggestions.
        click(window.get(), findItem(sheet, "tagButton"));
        QQuickItem *tags = nullptr;
        QTRY_VERIFY((tags = findItem(root(), "tagsWidget")));
        QTRY_VERIFY(findItem(tags, "tagSuggestion"));
        click(window.get(), findItem(tags, "tagSuggestion"));
        click(window.get(), findItem(tags, "tagsSave"));
        QTRY_VERIFY(!findItem(root(), "tagsWidget"));
        QCOMPARE(editor()->cartProduct()->tagText, QStringLiteral("WINDOW"));
        shot(window.get(), "editor_sheet_wide.png");

        const QString cartId = *editor()->cartProduct()->cartId;
        click(window.get(), findItem(sheet, "editorSave"));
        QTRY_VERIFY(!findItem(root(), "productDesktopView"));

        // The panel shows the line at the server's price: 12.00 for the family size + 1.50 x 1.5 for feta.
        QTRY_VERIFY(findItem(root(), "line_" + cartId));
        QQuickItem *line = findItem(root(), "line_" + cartId);
        QTRY_VERIFY(findText(line, string_helper::formatCurrency(12.0 + 1.5 * 1.5)));
        QVERIFY(findText(line, QStringLiteral("WINDOW")) || findItem(line, "tagButton"));
        const auto local = orders()->tableLocalOrder();
        QVERIFY(local);
        const auto saved = local->orderProducts->back();
        QCOMPARE(saved->productSizeId, QStringLiteral("sz-greek-salad-2"));
        QCOMPARE(saved->tagText, QStringLiteral("WINDOW"));
        QCOMPARE(saved->orderProductModifiers->front().qualifierId, QStringLiteral("q-extra"));
        delete scene;
    }

    // A line tapped in the order panel: the store opens the narrow layout in the sheet on a copy of the line;
    // dismissing it leaves the order's line alone, SAVE puts the copy in its place.
    void editingALineInTheSheet() {
        const auto local = orders()->tableLocalOrder();
        QVERIFY(local && !local->orderProducts->empty());
        const auto original = local->orderProducts->back();
        const QString cartId = *original->cartId;
        QQuickItem *scene = load("import QtQuick\nimport App\nItem { id: scene; objectName: 'scene'; width: 1280; height: 800 }");
        QVERIFY(scene);
        const auto openEditor = [&] {
            QMetaObject::invokeMethod(editor(), "startGetProductById", Q_ARG(QString, QStringLiteral("edit")),
                                      Q_ARG(QString, *original->productId), Q_ARG(QString, cartId),
                                      Q_ARG(QObject *, scene), Q_ARG(bool, false));
        };

        openEditor();
        QQuickItem *view = nullptr;
        QTRY_VERIFY((view = findItem(root(), "productMobileView")) && view->property("ready").toBool());
        QVERIFY(!findItem(view, "appBar")); // no app bar inside the sheet
        QTRY_VERIFY(findItem(view, "quantityPlus"));
        click(window.get(), findItem(view, "quantityPlus"));
        QCOMPARE(editor()->cartProduct()->quantity, 2);
        QCOMPARE(original->quantity, 1);
        // Dismissed by a tap outside the sheet.
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTRY_VERIFY(!findItem(root(), "productMobileView"));
        QCOMPARE(original->quantity, 1);

        openEditor();
        QTRY_VERIFY((view = findItem(root(), "productMobileView")) && view->property("ready").toBool());
        QTRY_VERIFY(findItem(view, "quantityPlus"));
        click(window.get(), findItem(view, "quantityPlus"));
        click(window.get(), findItem(view, "quantityPlus"));
        click(window.get(), findItem(view, "editorSave"));
        QTRY_VERIFY(!findItem(root(), "productMobileView"));
        QTRY_VERIFY(!orders()->isLoading());
        const auto lines = *orders()->tableLocalOrder()->orderProducts;
        QCOMPARE(lines.size(), local->orderProducts->size());
        QCOMPARE(lines.back()->quantity, 3);
        QCOMPARE(lines.back()->productSizeId, original->productSizeId);
        delete scene;
    }

    // The narrow page: the app bar carries the product's name, and its back control closes without SAVE.
    void narrowPageClosesWithoutChangingTheOrder() {
        ServiceLocator::get<AppViewModel>()->setIsMobile(true);
        window->resize(420, 800);
        QVERIFY(TestSupport::await(editor()->getProductById(QStringLiteral("view"), QStringLiteral("p-souvlaki"))));
        const auto before = orders()->tableLocalOrder() ? orders()->tableLocalOrder()->orderProducts->size() : 0;
        QQuickItem *page = load("import QtQuick\nimport App\nProductView { width: 420; height: 800; mode: 'view' }");
        QVERIFY(page);
        QTRY_VERIFY(findItem(page, "productMobileView"));
        QTRY_VERIFY(findItem(page, "appBar"));
        QTRY_VERIFY(findText(page, QStringLiteral("Σουβλάκι χοιρινό")) || findText(page, QStringLiteral("Pork skewer")));
        click(window.get(), findItem(page, "quantityPlus"));
        QCOMPARE(editor()->cartProduct()->quantity, 2);
        shot(window.get(), "editor_page_narrow.png");
        // The information sheet: the name in the current language, "-" for texts the product lacks.
        click(window.get(), findItem(page, "productTexts"));
        QQuickItem *info = nullptr;
        QTRY_VERIFY((info = findItem(root(), "productInfo")));
        QVERIFY(findText(info, Lang::current().product_allergens()));
        QTRY_VERIFY(findText(info, QStringLiteral("-")));
        click(window.get(), findItem(info, "productInfoClose"));
        QTRY_VERIFY(!findItem(root(), "productInfo"));
        delete page;
        editor()->clearProduct();
        QCOMPARE(orders()->tableLocalOrder() ? orders()->tableLocalOrder()->orderProducts->size() : 0, before);
        ServiceLocator::get<AppViewModel>()->setIsMobile(false);
        window->resize(1280, 800);
    }

    // A size sold by weight opens the weight dialog over the editor; ADD puts the weight on the line.
    void weightDialogInsideTheEditor() {
        QVERIFY(TestSupport::await(editor()->getProductById(QStringLiteral("view"), QStringLiteral("p-kontosouvli"))));
        QQuickItem *scene = load("import QtQuick\nimport App\nItem { width: 1280; height: 800\n"
                                 "  ProductEditSheet { id: s; productId: 'p-kontosouvli'; mode: 'view' }\n"
                                 "  Timer { running: true; interval: 0; onTriggered: s.open() } }");
        QVERIFY(scene);
        QQuickItem *sheet = nullptr;
        QTRY_VERIFY((sheet = findItem(root(), "productDesktopView")) && sheet->property("ready").toBool());
        QTRY_VERIFY(findItem(sheet, "sizeButton"));
        QTest::qWait(400);
        click(window.get(), findAll(sheet, "sizeButton").at(0)); // by the kilo
        QQuickItem *dialog = nullptr;
        QTRY_VERIFY((dialog = findItem(root(), "weightItem")));
        QTRY_COMPARE(editor()->cartProduct()->productSizeId, QStringLiteral("sz-kontosouvli-kg"));
        QVERIFY(!findItem(dialog, "weightAdd"));
        const auto keys = findAll(dialog, "numeralKey");
        QCOMPARE(keys.size(), 16);
        click(window.get(), keys.at(7)); // "1/2"
        click(window.get(), keys.at(0)); // "1"
        // The unit is the first text entry's abbreviation; the demo puts the language asked for first, English
        // for a process where nobody signed in.
        QTRY_COMPARE(findItem(dialog, "weightDisplay")->property("text").toString(), QStringLiteral("5.001 kg"));
        shot(window.get(), "weight_dialog.png");
        click(window.get(), findItem(dialog, "weightAdd"));
        QTRY_VERIFY(!findItem(root(), "weightItem"));
        QTRY_COMPARE(editor()->cartProduct()->weight, 5.001);
        QTRY_VERIFY(findItem(sheet, "weightWidget"));
        delete scene;
    }
};

QTEST_MAIN(TestEditorScreen)
#include "tst_editor_screen.moc"

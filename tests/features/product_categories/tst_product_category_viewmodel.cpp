// The catalogue store against the local test server: loading by language, the flat product list, the
// category choice, the reset, and the accent-insensitive search.
#include <QSignalSpy>
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "catalogue_rules.h"
#include "format_helpers.h"
#include "json_fast.h"
#include "product_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

namespace {
// Greek (2) is put first and English (1) second. The order matters: search reads the first text
// alone, while the category name follows the chosen language.
json texts(const char *first, const char *second = nullptr) {
    json list = json::array({{{"Language", 2}, {"Text", first}}});
    if (second) list.push_back({{"Language", 1}, {"Text", second}});
    return list;
}

// Without an English name the product has a single text.
json product(const char *id, const char *greek, const char *english = nullptr, int sortOrder = 0) {
    return {{"Id", id}, {"Text", texts(greek, english)}, {"SortOrder", sortOrder}, {"HasWeight", false}};
}

// Two categories whose "SortOrder" runs against the reply's order, one without products.
json catalogue() {
    // "p-greek" is listed in two categories under different names, which lets a test tell which of
    // the two was found. "c-empty" has no "Products" key at all, which is not the same as an empty
    // list.
    return json::array({
        {{"Id", "c-coffee"}, {"SortOrder", 9}, {"Color", "#6F4E37"}, {"Text", texts("Καφέδες", "Coffee")},
         {"Products", json::array({product("p-freddo", "Φρέντο εσπρέσο", "Freddo espresso", 5),
                                   product("p-greek", "Ελληνικός καφές", "Greek coffee", 1)})}},
        {{"Id", "c-empty"}, {"SortOrder", 1}, {"Text", texts("Άδεια")}},
        {{"Id", "c-mains"}, {"SortOrder", 2}, {"Text", texts("Κυρίως", "Mains")},
         {"Products", json::array({product("p-moussaka", "ΜΟΥΣΑΚΑΣ", "Moussaka"),
                                   product("p-souvlaki", "Σουβλάκι χοιρινό", "Pork skewer"),
                                   product("p-greek", "Ελληνικός καφές (κυρίως)")})}},
    });
}

// An absent list and an empty one both come out as an empty result, so tests that care about the
// difference ask the store's has... methods as well. A product without an id keeps its place as an
// empty string.
QStringList ids(const std::optional<std::vector<CatalogueProductModelPtr>> &products) {
    QStringList out;
    if (products)
        for (const auto &p : *products) out.append(p->id.value_or(QString()));
    return out;
}
} // namespace

class TestProductCategoryViewModel : public QObject {
    Q_OBJECT

    TestServer server;
    // Owned here by plain pointer: init() deletes the previous one and cleanupTestCase() the last.
    ProductCategoryViewModel *store = nullptr;

    void serve(const json &reply, int status = 200) {
        // Earlier routes are dropped first, so the reply given here is the single one the server
        // can send for this path.
        server.clearRoutes();
        server.on("GET", "ProductCategory/GetAll", ScriptedReply::json(reply, status));
    }

private slots:
    void initTestCase() {
        QVERIFY(TestSupport::useTestServer(server));
    }

    void init() {
        // A fresh store each time: the locator's own instance keeps its state between cases.
        delete store;
        store = new ProductCategoryViewModel();
        server.clearRequests();
        serve(catalogue());
        // The language lives in the shared AppViewModel and would outlast the new store, so it has
        // to be cleared separately.
        ServiceLocator::get<AppViewModel>()->setDefaultLanguage(std::nullopt);
    }

    void cleanupTestCase() { delete store; }

    // The search counts as begun, but with no catalogue there is nothing to search: the results
    // stay absent, which a page can tell from a search that found nothing.
    void searchBeforeAnyLoadLeavesResultsAbsent() {
        store->productSearch(QStringLiteral("καφ"));
        QVERIFY(store->isSearching());
        QVERIFY(!store->hasSearchResults());
    }

    // Language 1 is asked for both when none is chosen and when the id is not a number.
    void loadAsksInTheChosenLanguage_data() {
        QTest::addColumn<QVariant>("languageId");
        QTest::addColumn<QString>("query");
        QTest::newRow("no language chosen") << QVariant() << "lng=1";
        QTest::newRow("Greek chosen") << QVariant(QString("2")) << "lng=2";
        QTest::newRow("a language without a numeric id") << QVariant(QString("el")) << "lng=1";
    }
    void loadAsksInTheChosenLanguage() {
        QFETCH(QVariant, languageId);
        QFETCH(QString, query);
        if (languageId.isValid()) {
            LanguageListModel language;
            language.id = languageId.toString();
            // The code is "el" in both rows that set a language, yet one asks for 2 and the other
            // for 1, so the query follows the id and not the code.
            language.code = QStringLiteral("el");
            ServiceLocator::get<AppViewModel>()->setDefaultLanguage(language);
        }
        TestSupport::await(store->getProductCategories());
        const auto *request = server.lastRequest(QStringLiteral("ProductCategory/GetAll"));
        // Checked before use, since the pointer is null when no such request reached the server.
        QVERIFY(request);
        QCOMPARE(request->method, QStringLiteral("GET"));
        QCOMPARE(request->query, query);
        QCOMPARE(request->header("Authorization"), QByteArray("Bearer tok"));
    }

    // The reply's order everywhere, whatever "SortOrder" says; a category without products adds nothing.
    void loadFlattensInTheRepliesOrder() {
        TestSupport::await(store->getProductCategories());
        // The category without products still counts as a category, though it adds nothing to the
        // flat list below.
        QCOMPARE(store->productCategoriesModel()->count(), 3);
        QCOMPARE(store->productCategories().front().id, QString("c-coffee"));
        // Sorting by "SortOrder" would put the mains before the coffees and "p-greek" before
        // "p-freddo". The repeated id is kept both times.
        QCOMPARE(ids(store->productList()),
                 QStringList({"p-freddo", "p-greek", "p-moussaka", "p-souvlaki", "p-greek"}));
        // A product listed twice is found in the earlier category.
        QCOMPARE(store->findProduct("p-greek")->text->front().text(), QString("Ελληνικός καφές"));
        QVERIFY(!store->findProduct("p-unknown"));
        QVERIFY(!store->isServiceRequestLoading());
    }

    // A catalogue large enough to be read in parts on several threads loads as a small one does: every
    // product in the reply's order, search keys in step with them, the first of a repeated id found.
    void largeCatalogueLoadsAsASmallOne() {
        // 40 categories of 60 products plus one shared product each, 2440 in all.
        json large = json::array();
        for (int c = 0; c < 40; ++c) {
            json products = json::array();
            for (int p = 0; p < 60; ++p) {
                const std::string id = "p-" + std::to_string(c) + "-" + std::to_string(p);
                // One product per category, number 7, has the name the search looks for; the
                // others must not match it.
                products.push_back(product(id.c_str(), p == 7 ? "Χωριάτικη σαλάτα" : "Πιάτο ημέρας με πατάτες", "Dish"));
            }
            // The same id closes every category, but its name is different in the first, so the
            // lookup shows which copy it returned.
            products.push_back(product("p-shared", c == 0 ? "Πρώτη" : "Άλλη"));
            large.push_back({{"Id", "c-" + std::to_string(c)}, {"Text", texts("Κατηγορία")}, {"Products", products}});
        }
        // Guards the test itself: below this size the reply would not be read in parts, and the
        // test would pass without touching that path.
        QVERIFY(large.dump().size() > Json::kReadInPartsFrom);
        serve(large);
        TestSupport::await(store->getProductCategories());
        const auto &list = store->productList();
        QVERIFY(list);
        QCOMPARE(int(list->size()), 40 * 61);
        // The seam between two categories: index 59 is the last numbered product of the first, 60
        // its shared one, and 61 opens the second.
        QCOMPARE(ids(list).mid(59, 3), QStringList({"p-0-59", "p-shared", "p-1-0"}));
        QCOMPARE(ids(list).last(), QStringLiteral("p-shared"));
        QCOMPARE(store->findProduct("p-shared")->text->front().text(), QString("Πρώτη"));
        QCOMPARE(store->findProduct("p-39-7")->id, QString("p-39-7"));
        store->productSearch(QStringLiteral("ΧΩΡΙΑΤΙΚΗ"));
        // One hit per category, in order. If the search keys slipped by one place against the
        // products, neighbours such as p-0-8 would turn up instead of p-0-7.
        QStringList expected;
        for (int c = 0; c < 40; ++c) expected.append(QStringLiteral("p-%1-7").arg(c));
        QCOMPARE(ids(store->searchResults()), expected);
    }

    // The index finds each id's first product among many (the table wraps and crowds), and nothing for an id
    // no product has; a product missing or without an id is left out.
    void productIndexFindsEachIdsFirstProduct_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("thousands") << 5000;
    }
    void productIndexFindsEachIdsFirstProduct() {
        QFETCH(int, count);
        std::vector<CatalogueProductModelPtr> products;
        // With 5000 products the ids run from 0 to 2500 and then start again, so product 2501 has
        // id 0 once more. With one product the divisor is 1 and the id is 0.
        for (int n = 0; n < count; ++n) {
            CatalogueProductModel product;
            product.id = QString::number(n % (count / 2 + 1)); // the later half repeats the first
            // The position is stored in the product, so a found product tells whether it is the
            // first or the repeated one.
            product.sortOrder = n;
            products.push_back(std::make_shared<const CatalogueProductModel>(std::move(product)));
        }
        // These two come last and carry no id, so neither may be entered or disturb the entries
        // before them.
        products.push_back(nullptr);
        products.push_back(std::make_shared<const CatalogueProductModel>());
        const catalogue_rules::ProductIndex index(products);
        for (int n = 0; n < count; ++n) {
            const auto *found = index.find(QString::number(n % (count / 2 + 1)));
            QVERIFY(found);
            // For n = 2501 the id is 0 and the expected position is 0; finding the repeat would
            // give 2501.
            QCOMPARE(*found->sortOrder, n % (count / 2 + 1));
        }
        QVERIFY(!index.find(QStringLiteral("absent")));
        // An empty id must not lead to the product that has none.
        QVERIFY(!index.find(QString()));
        // An index built from nothing must answer a lookup as well, with no result.
        QVERIFY(!catalogue_rules::ProductIndex().find(QStringLiteral("0")));
    }

    // Besides the failures common to other stores there are two replies that arrive in good order
    // but do not fit: an object where a list belongs, and a category whose products are a number.
    void failedOrEmptyLoadKeepsTheCatalogueButClearsChoiceAndSearch_data() {
        QTest::addColumn<QString>("failure"); // empty: the server lists no category
        QTest::newRow("empty list") << QString();
        for (const QString &name : TestSupport::failureNames()) QTest::newRow(qPrintable(name)) << name;
        QTest::newRow("not a list") << QStringLiteral("object");
        QTest::newRow("a category that cannot be read") << QStringLiteral("entry");
    }
    void failedOrEmptyLoadKeepsTheCatalogueButClearsChoiceAndSearch() {
        QFETCH(QString, failure);
        // A good load, a choice and a running search come first, so that the checks at the end can
        // tell what was cleared from what was never there.
        TestSupport::await(store->getProductCategories());
        TestSupport::await(store->setSelectedProductCategory("c-mains"));
        store->productSearch(QStringLiteral("σουβ"));
        QVERIFY(store->isSearching());

        server.clearRoutes();
        server.on("GET", "ProductCategory/GetAll",
                  failure.isEmpty()                       ? ScriptedReply::json(json::array())
                  : failure == QLatin1String("object") ? ScriptedReply::json({{"Id", "c"}})
                  : failure == QLatin1String("entry")  ? ScriptedReply::json(json::array({{{"Id", "c"}, {"Products", 7}}}))
                                                          : TestSupport::failedReply(failure));
        // Empties the notice, so one left over from an earlier row cannot be taken for this
        // load's.
        ServiceLocator::get<AppViewModel>()->setSnackMessage(SnackMessageModel{});
        TestSupport::await(store->getProductCategories());
        // Checks both directions at once: a failed load must show the error notice, and an empty
        // list, which is a valid answer, must not.
        QCOMPARE(TestSupport::noticeText() == TestSupport::errorNotice(), !failure.isEmpty());
        // Not raised even for a failed load, because there is still a catalogue to show. The reset
        // test has the case where no category is left and it is raised.
        QVERIFY(!store->loadFailed());
        QCOMPARE(store->productCategoriesModel()->count(), 3);
        QCOMPARE(store->productList()->size(), std::size_t(5));
        QVERIFY(store->selectedProductCategory().isNull());
        QVERIFY(store->selectedProductCategoryName().isNull());
        QVERIFY(!store->isSearching());
        QCOMPARE(store->searchResultsModel()->count(), 0);
        // The chosen category's products stay until the next choice or reset.
        QCOMPARE(ids(store->selectedProductCategoryProducts()), QStringList({"p-moussaka", "p-souvlaki", "p-greek"}));
        QVERIFY(!store->isServiceRequestLoading());
    }

    // "c-empty" has no English text, so its Greek name is shown although English is chosen.
    void choosingACategory_data() {
        QTest::addColumn<QString>("categoryId");
        QTest::addColumn<bool>("hasProducts");
        QTest::addColumn<QStringList>("products");
        QTest::addColumn<QString>("name");
        QTest::newRow("with products") << "c-coffee" << true << QStringList({"p-freddo", "p-greek"}) << "Coffee";
        QTest::newRow("without a product list") << "c-empty" << false << QStringList() << "Άδεια";
        QTest::newRow("not in the catalogue") << "c-gone" << false << QStringList() << QString();
    }
    void choosingACategory() {
        QFETCH(QString, categoryId);
        QFETCH(bool, hasProducts);
        QFETCH(QStringList, products);
        QFETCH(QString, name);
        LanguageListModel english;
        english.id = QStringLiteral("1");
        ServiceLocator::get<AppViewModel>()->setDefaultLanguage(english);
        TestSupport::await(store->getProductCategories());

        // Attached before the choice, so that the raising of the pulse is counted along with its
        // lowering.
        QSignalSpy pulse(store, &ProductCategoryViewModel::updateProductListChanged);
        // The task is kept and not awaited yet: the checks that follow look at the state the store
        // reaches before its first wait, while the pulse is still up.
        auto task = store->setSelectedProductCategory(categoryId);
        // Choice, products and name arrive together, with the pulse raised.
        QVERIFY(store->updateProductList());
        // The id is stored even when the catalogue does not have it; products and name are then
        // missing.
        QCOMPARE(store->selectedProductCategory(), categoryId);
        QCOMPARE(store->hasSelectedProductCategoryProducts(), hasProducts);
        QCOMPARE(ids(store->selectedProductCategoryProducts()), products);
        QCOMPARE(store->selectedProductsModel()->count(), int(products.size()));
        QCOMPARE(store->selectedProductCategoryName(), name);
        // Finishing the task lowers the pulse. The task is handed over and must not be used
        // afterwards.
        TestSupport::await(std::move(task));
        QVERIFY(!store->updateProductList());
        QCOMPARE(pulse.count(), 2);
    }

    void resetClearsAndReloads() {
        TestSupport::await(store->getProductCategories());
        TestSupport::await(store->setSelectedProductCategory("c-coffee"));
        QSignalSpy loading(store, &ProductCategoryViewModel::isLoadingCatalogueChanged);
        TestSupport::await(store->resetCatalogue());
        // Once up and once down, with no flicker in between.
        QCOMPARE(loading.count(), 2);
        QVERIFY(!store->isLoadingCatalogue());
        QCOMPARE(store->productCategoriesModel()->count(), 3);
        QVERIFY(store->selectedProductCategory().isNull());
        QVERIFY(!store->hasSelectedProductCategoryProducts());
        QVERIFY(store->selectedProductCategoryName().isNull());

        // A failed reload leaves no category, but the products of the last good load stay for lookups. The
        // loader ends and the page offers to load again; with the back-end back, the next load fills it.
        serve(json{{"ErrorCode", "Down"}}, 503);
        TestSupport::await(store->resetCatalogue());
        QVERIFY(!store->hasProductCategories());
        // The categories are gone but the flat list is not, so a product already on an order can
        // still be looked up.
        QCOMPARE(store->productList()->size(), std::size_t(5));
        QVERIFY(!store->isLoadingCatalogue() && !store->isServiceRequestLoading());
        QVERIFY(store->loadFailed());
        QCOMPARE(TestSupport::noticeText(), TestSupport::errorNotice());
        serve(catalogue());
        // An ordinary load is enough to recover, with no second reset, and it also takes back
        // loadFailed.
        TestSupport::await(store->getProductCategories());
        QCOMPARE(store->productCategoriesModel()->count(), 3);
        QVERIFY(!store->loadFailed());
    }

    // Both sides lose their Greek accents and final sigma and meet in lower case; only the first text counts.
    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // Both listings of "p-greek" match and both are returned; results are not reduced to one
        // per id.
        QTest::newRow("upper case without accents") << "ΚΑΦΕΣ" << QStringList({"p-greek", "p-greek"});
        QTest::newRow("lower case with accents") << "καφές" << QStringList({"p-greek", "p-greek"});
        QTest::newRow("mixed case without accents") << "ΕλληνικοΣ" << QStringList({"p-greek", "p-greek"});
        QTest::newRow("accented letters find a name in capitals") << "μούσ" << QStringList({"p-moussaka"});
        QTest::newRow("accent typed, capitals stored") << "ΜΟΥΣΑΚΆΣ" << QStringList({"p-moussaka"});
        QTest::newRow("inside a word") << "πρέσ" << QStringList({"p-freddo"});
        QTest::newRow("the second language is not searched") << "Moussaka" << QStringList();
        // The leading space is part of what is looked for, and no name has a space before these
        // letters.
        QTest::newRow("no trimming") << " σουβ" << QStringList();
        // Just the second listing of "p-greek" has these letters in its product name. The other
        // mains are not found, so the category's own name plays no part in the search.
        QTest::newRow("three characters start it") << "κυρ" << QStringList({"p-greek"});
    }
    void search() {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        TestSupport::await(store->getProductCategories());
        store->productSearch(text);
        QVERIFY(store->isSearching());
        QCOMPARE(ids(store->searchResults()), found);
        // The model behind the page must agree with the list, including when nothing is found.
        QCOMPARE(store->searchResultsModel()->count(), int(found.size()));
    }

    // The key both sides of a search are compared by: plain ASCII takes a shortcut that must give the same key.
    void searchKeyFoldsCaseAndAccents_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        // "@" and "[" sit directly before A and after Z in ASCII, so a range check that is off by
        // one would change them.
        QTest::newRow("ascii") << "Coffee 2 @Bar_[Z]" << "coffee 2 @bar_[z]";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("greek accents and final sigma") << "ΚΑΦΈΣ Ελληνικός" << "καφεσ ελληνικοσ";
        QTest::newRow("latin accents kept") << "Café Crème" << "café crème";
        // The key passes through capitals, where the sharp s becomes two letters, so a key can be
        // longer than its text.
        QTest::newRow("sharp s widens in capitals") << "Straße" << "strasse";
        QTest::newRow("ascii with one greek letter") << "Latte σ" << "latte σ";
        QTest::newRow("beyond greek") << "Чай ☕ 茶" << "чай ☕ 茶";
    }
    void searchKeyFoldsCaseAndAccents() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(catalogue_rules::searchKey(text), key);
        // The two functions take UTF-16 and UTF-8 text. They have to agree, since a key made by
        // one may be compared with a key made by the other.
        QCOMPARE(catalogue_rules::searchKeyOfUtf8(text.toStdString()), key);
    }

    // Letter by letter, every Latin-1 and Greek letter gets the key the full case mappings give.
    void searchKeyOfEveryLatinAndGreekLetter() {
        // Covers U+0001 to U+03FF, which ends with the Greek block.
        for (char16_t c = 1; c < 0x400; ++c) {
            // The trailing Greek letter keeps every text out of the plain ASCII shortcut, even
            // when the letter under test is ASCII itself. It also puts that letter inside a word
            // and not at its end.
            const QString text = QStringLiteral("a") + QChar(c) + QStringLiteral("Ω");
            // The slow but plain way to the same key: capitals without accents, then lower case.
            const QString expected = string_helper::sanitizeUppercase(text).toLower();
            // Compared by hand so that a failure can name the code point; the first mismatch ends
            // the test.
            if (catalogue_rules::searchKey(text) != expected || catalogue_rules::searchKeyOfUtf8(text.toStdString()) != expected)
                QFAIL(qPrintable(QStringLiteral("U+%1").arg(int(c), 4, 16, QLatin1Char('0'))));
        }
    }

    void shortTextEndsTheSearchAndKeepsTheResults() {
        TestSupport::await(store->getProductCategories());
        store->productSearch(QStringLiteral("σουβ"));
        QCOMPARE(ids(store->searchResults()), QStringList({"p-souvlaki"}));
        // Two characters are below the three a search needs. The search ends, but its last results
        // are left as they were and are not replaced by matches for the shorter text.
        store->productSearch(QStringLiteral("σο"));
        QVERIFY(!store->isSearching());
        QCOMPARE(ids(store->searchResults()), QStringList({"p-souvlaki"}));
        // Empty text takes the same way out.
        store->productSearch(QString());
        QVERIFY(!store->isSearching());
    }

    // A flag the server left out counts as neither true nor false.
    void productTap_data() {
        // Modifiers known to be present outrank weight and lead to the editor, weight outranks
        // auto add, and a plain product is added at once when auto add is set. Any deciding flag
        // left out also leads to the editor.
        QTest::addColumn<QVariant>("autoAdd");
        QTest::addColumn<QVariant>("hasWeight");
        QTest::addColumn<QVariant>("hasModifiers");
        QTest::addColumn<QString>("route");
        const QVariant unset;
        QTest::newRow("auto add, plain product") << QVariant(true) << QVariant(false) << QVariant(false) << "add";
        // Modifiers do not stop an automatic add while the product is not weighed.
        QTest::newRow("auto add, with modifiers") << QVariant(true) << QVariant(false) << QVariant(true) << "add";
        QTest::newRow("auto add, weighed") << QVariant(true) << QVariant(true) << QVariant(false) << "weight";
        QTest::newRow("no auto add, weighed") << QVariant(false) << QVariant(true) << QVariant(false) << "weight";
        QTest::newRow("weighed with modifiers") << QVariant(true) << QVariant(true) << QVariant(true) << "editor";
        QTest::newRow("no auto add, plain") << QVariant(false) << QVariant(false) << QVariant(false) << "editor";
        QTest::newRow("auto add unset") << unset << QVariant(false) << QVariant(false) << "editor";
        QTest::newRow("weight left out") << QVariant(true) << unset << QVariant(false) << "editor";
        QTest::newRow("weighed, modifiers left out") << QVariant(true) << QVariant(true) << unset << "editor";
    }
    void productTap() {
        QFETCH(QVariant, autoAdd);
        QFETCH(QVariant, hasWeight);
        QFETCH(QVariant, hasModifiers);
        QFETCH(QString, route);
        // An invalid value becomes an absent flag. Converting it straight to bool would make it
        // false and hide the rows about flags left out.
        const auto flag = [](const QVariant &v) { return v.isValid() ? std::optional<bool>(v.toBool()) : std::nullopt; };
        // Compared by name, so a failing row shows readable routes.
        QCOMPARE(catalogue_rules::productTapName(
                     catalogue_rules::productTap(flag(autoAdd), flag(hasWeight), flag(hasModifiers))),
                 route);
    }

    void cardColour_data() {
        QTest::addColumn<QVariant>("own");
        QTest::addColumn<QVariant>("category");
        QTest::addColumn<QString>("expected");
        QTest::newRow("own colour") << QVariant(QString("#111111")) << QVariant(QString("#222222")) << "#111111";
        // The two levels treat an empty colour differently: an empty own colour is passed over,
        // while an empty category colour is taken as it is, as the next row shows.
        QTest::newRow("empty own colour") << QVariant(QString("")) << QVariant(QString("#222222")) << "#222222";
        QTest::newRow("category colour, even empty") << QVariant() << QVariant(QString("")) << "";
        QTest::newRow("last category tapped") << QVariant() << QVariant() << "#333333";
    }
    void cardColour() {
        QFETCH(QVariant, own);
        QFETCH(QVariant, category);
        QFETCH(QString, expected);
        CatalogueProductModel p;
        // Left unset when the row has no value, because an absent colour and an empty one take
        // different routes.
        if (own.isValid()) p.color = own.toString();
        if (category.isValid()) p.productCategoryColor = category.toString();
        // The second argument is the last resort, used when neither the product nor its category
        // has a colour.
        QCOMPARE(catalogue_rules::productCardColor(p, QStringLiteral("#333333")), expected);
    }
};

// Runs with a core application, so the test needs no display.
QTEST_GUILESS_MAIN(TestProductCategoryViewModel)
#include "tst_product_category_viewmodel.moc"

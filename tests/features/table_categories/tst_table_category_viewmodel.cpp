// The table store against the local test server: loading the plan, choosing a category and a table, the
// overlapping reload, the search and the tags.
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "table_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

namespace {
json text(const QString &t) { return json::array({{{"Text", t.toStdString()}, {"Language", 1}}}); }

// Keys in extra are merged last and win over the defaults, so a caller can add a TempText or
// replace a field such as Color.
json table(const char *id, const char *category, const QString &name, int status, const json &extra = json::object()) {
    json t = {{"Id", id}, {"TableCategoryId", category}, {"TableStatus", status}, {"Color", "#cccccc"},
              {"Text", text(name)}};
    t.update(extra);
    return t;
}

// One table for each of the statuses 1, 2 and 3. The temporary name on t2 matters to the search
// tests, which find it by "kos" though its own name is "Bar stool".
json terrace() {
    return {{"Id", "c1"},
            {"Text", text("Terrace")},
            {"Color", "#2E7D32"},
            {"Tables", json::array({table("t1", "c1", "T1", 1), table("t2", "c1", "Bar stool", 2, {{"TempText", "Kostas"}}),
                                    table("t3", "c1", "T3", 3)})}};
}

// The word "birthday" contains an h while "Window" does not, so a search for "h" can reach h2 only
// through its temporary name.
json hall() {
    return {{"Id", "c2"},
            {"Text", text("Hall")},
            {"Color", "#1565C0"},
            {"Tables", json::array({table("h1", "c2", "H1", 1), table("h2", "c2", "Window", 1, {{"TempText", "birthday"}})})}};
}

// No list and an empty list both come out empty here. A test that has to tell them apart checks
// has_value() on the optional as well.
QStringList ids(const std::optional<std::vector<TableModel>> &tables) {
    QStringList out;
    if (tables)
        for (const auto &t : *tables) out << t.id.value_or(QString());
    return out;
}
} // namespace

// The store, the app view model and the server are shared by the tests, so init() brings them back
// to a known state before each one. A test that changes something init() does not reset, such as
// the token or the server address, has to put it back itself.
class TestTableCategoryViewModel : public QObject {
    Q_OBJECT

    TestServer server;
    // Both pointers are borrowed from the ServiceLocator and are not deleted here.
    TableCategoryViewModel *store = nullptr;
    AppViewModel *app = nullptr;

    // The two single-category routes answer with the same records as the default list, so a
    // category reads the same whether it comes from the list or from its own request. Passing
    // other categories changes the list only.
    void servePlan(const json &categories = json::array({terrace(), hall()})) {
        server.on("GET", "TableCategory/GetAll", ScriptedReply::json(categories));
        server.on("GET", "TableCategory/GetById/c1", ScriptedReply::json(terrace()));
        server.on("GET", "TableCategory/GetById/c2", ScriptedReply::json(hall()));
    }

    void loadPlan() {
        servePlan();
        TestSupport::await(store->getTableCategories());
        QCOMPARE(store->tableCategories().size(), size_t(2));
    }

private slots:
    void initTestCase() {
        QVERIFY(TestSupport::useTestServer(server));
        store = ServiceLocator::get<TableCategoryViewModel>();
        app = ServiceLocator::get<AppViewModel>();
    }

    // Qt Test calls this before each test function and also before each data row, so a row cannot
    // inherit the category, search or language of the row before it.
    void init() {
        server.clearRoutes();
        server.clearRequests();
        app->setDefaultLanguage(std::nullopt);
        store->resetTableCategory();
        store->tableSearch(QString());
        // An empty plan to start from: a reset followed by a reload that finds nothing.
        server.on("GET", "TableCategory/GetAll", ScriptedReply::json(json::array()));
        // resetTableCategory() leaves the list of categories standing; passing true here is what
        // empties it. That also starts a reload, which is why the route with the empty list has to
        // be in place first.
        store->resetTableView(true);
        // Waiting for the reload keeps its reply from landing in the middle of the test. Its
        // request is then wiped from the record, so that the counts in the tests start at zero.
        QTRY_VERIFY(!store->loadingTables());
        server.clearRequests();
    }

    void tagsWithoutTable() {
        // Runs first: no table has been loaded yet.
        QCOMPARE(store->tableTags().has_value(), false);
        // With no list of tags yet, adding one creates the list instead of being ignored.
        store->addTagToTable(QStringLiteral("vip"));
        QCOMPARE(store->tableTags(), std::optional<QStringList>(QStringList{"vip"}));
        // A table record without tags gives an empty list.
        server.on("GET", "Table/GetById/h1", ScriptedReply::json(table("h1", "c2", "H1", 1)));
        store->setSelectedTable(QStringLiteral("h1"));
        TestSupport::await(store->getTableById());
        // The loaded record replaces the tags rather than adding to them: "vip" is gone, and what
        // remains is an empty list, not an absent one.
        QCOMPARE(store->tableTags(), std::optional<QStringList>(QStringList()));
    }

    void categoriesAskInTheChosenLanguage_data() {
        QTest::addColumn<QString>("languageId");
        QTest::addColumn<QString>("query");
        QTest::newRow("no language chosen") << QString() << "lng=1";
        QTest::newRow("Greek chosen") << "2" << "lng=2";
        // An id that cannot be read as a number falls back to language 1, the same as when none is
        // chosen.
        QTest::newRow("an id that is not a number") << "el" << "lng=1";
    }

    void categoriesAskInTheChosenLanguage() {
        QFETCH(QString, languageId);
        QFETCH(QString, query);
        // A null id stands for the row without a language; init() has already cleared any earlier
        // choice.
        if (!languageId.isNull()) {
            LanguageListModel language;
            language.id = languageId;
            language.code = QStringLiteral("el");
            app->setDefaultLanguage(language);
        }
        servePlan();
        TestSupport::await(store->getTableCategories());
        const auto *request = server.lastRequest("TableCategory/GetAll");
        QVERIFY(request);
        // The whole query string is compared, so an additional parameter would fail the test too.
        QCOMPARE(request->query, query);
        QCOMPARE(store->tableCategories().size(), size_t(2));
        QCOMPARE(store->tableCategoriesModel()->rowCount(), 2);
        QVERIFY(!store->isServiceRequestLoading());
        QVERIFY(!store->isSearching());
        QVERIFY(!store->loadingTables());
    }

    // Every kind of failure keeps the plan, ends the load and says so; an empty list keeps it silently.
    void badRepliesKeepThePlan_data() {
        QTest::addColumn<QString>("failure"); // empty: an empty list
        QTest::newRow("empty list") << QString();
        // The rows come from TestSupport, so a kind of failure added there is tested here without
        // a change to this function.
        for (const QString &name : TestSupport::failureNames()) QTest::newRow(qPrintable(name)) << name;
        QTest::newRow("an object, not a list") << QStringLiteral("object");
        QTest::newRow("a category that cannot be read") << QStringLiteral("entry");
    }

    void badRepliesKeepThePlan() {
        QFETCH(QString, failure);
        loadPlan();
        server.clearRoutes();
        // An old notice is cleared first; otherwise an error left by an earlier row could pass for
        // the one expected at the end.
        app->setSnackMessage(SnackMessageModel{});
        // In the "entry" case the list holds one good category and one string. The plan must keep
        // its two categories, so the reply is refused as a whole; taking the readable part would
        // leave one.
        server.on("GET", "TableCategory/GetAll",
                  failure.isEmpty()                       ? ScriptedReply::json(json::array())
                  : failure == QLatin1String("object") ? ScriptedReply::json(terrace())
                  : failure == QLatin1String("entry")  ? ScriptedReply::json(json::array({terrace(), "not a category"}))
                                                          : TestSupport::failedReply(failure));
        TestSupport::await(store->getTableCategories());
        QCOMPARE(store->tableCategories().size(), size_t(2));
        QVERIFY(!store->isServiceRequestLoading());
        QVERIFY(!store->loadingTables());
        QVERIFY(!store->isSearching());
        QVERIFY(!store->loadFailed()); // the plan shown stays
        // Two booleans are compared, which checks both directions: each failure raises the error
        // notice, and the empty list, whose row carries a null name, raises none.
        QCOMPARE(TestSupport::noticeText() == TestSupport::errorNotice(), !failure.isEmpty());
    }

    // With the back-end stopped the first load ends, says so and leaves the page to be pulled again; the next
    // load, once the back-end answers, fills it.
    void aPlanNeverLoadedCanBeLoadedAgain() {
        ServiceLocator::get<AuthStateManager>()->setApiUrl(TestSupport::stoppedServerUrl());
        app->setSnackMessage(SnackMessageModel{});
        TestSupport::await(store->getTableCategories());
        // The address is restored before the first check, because a failing QVERIFY returns at
        // once and would leave the later tests talking to a stopped server.
        ServiceLocator::get<AuthStateManager>()->setApiUrl(server.baseUrl());
        QVERIFY(store->tableCategories().empty());
        // loadFailed() is true only because there is no plan to show. When a plan is already
        // loaded, the same kind of failure leaves it false.
        QVERIFY(store->loadFailed());
        QVERIFY(!store->isServiceRequestLoading() && !store->loadingTables());
        QCOMPARE(TestSupport::noticeText(), TestSupport::errorNotice());

        servePlan();
        TestSupport::await(store->getTableCategories());
        QCOMPARE(store->tableCategories().size(), size_t(2));
        QVERIFY(!store->loadFailed());
    }

    // A reload chooses the chosen category again. The list carries every category with its tables, so the
    // category is taken from it at once without a request of its own; a list that leaves a category's tables
    // out makes the reload ask for that category, and the choice waits for the answer.
    void reloadChoosesTheCategoryAgain_data() {
        QTest::addColumn<bool>("listCarriesTables");
        QTest::newRow("from the list") << true;
        QTest::newRow("asked for") << false;
    }
    void reloadChoosesTheCategoryAgain() {
        QFETCH(bool, listCarriesTables);
        loadPlan();
        TestSupport::await(store->setSelectedTableCategory(QStringLiteral("c1")));
        QCOMPARE(store->selectedTableCategory(), QStringLiteral("c1"));
        QCOMPARE(store->selectedTableCategoryName(), QStringLiteral("Terrace"));
        QCOMPARE(ids(store->selectedTableCategoryTables()), QStringList({"t1", "t2", "t3"}));

        json changed = terrace();
        changed["Tables"].push_back(table("t4", "c1", "T4", 1));
        // The list's copy of the category loses its tables in the second row, while the answer to
        // the single request always carries the four.
        json listed = changed;
        if (!listCarriesTables) listed.erase("Tables");
        server.on("GET", "TableCategory/GetAll", ScriptedReply::json(json::array({listed, hall()})));
        server.on("GET", "TableCategory/GetById/c1", [changed](const RecordedRequest &) {
            auto reply = ScriptedReply::json(changed);
            // The delay leaves time to look at the store after the list has arrived and before the
            // category has.
            reply.delayMs = 300;
            return reply;
        });
        server.clearRequests();
        TestSupport::await(store->getTableCategories());
        QVERIFY(!store->loadingTables());
        if (listCarriesTables) {
            QCOMPARE(store->selectedTableCategory(), QStringLiteral("c1"));
            QCOMPARE(ids(store->selectedTableCategoryTables()), QStringList({"t1", "t2", "t3", "t4"}));
            // The pause gives a stray request time to reach the server, so the count of zero means
            // that none was sent, not that it was read too early.
            QTest::qWait(400);
            QCOMPARE(server.count(QStringLiteral("TableCategory/GetById/c1")), 0);
        } else {
            // The loader is gone while the category is still on its way; the old tables stay meanwhile.
            QVERIFY(store->selectedTableCategory().isNull());
            QCOMPARE(ids(store->selectedTableCategoryTables()), QStringList({"t1", "t2", "t3"}));
            // The id and the new tables arrive together with the late answer, so the check is
            // repeated until they are there. Until then the id is null and the three old tables
            // remain.
            QTRY_COMPARE(store->selectedTableCategory(), QStringLiteral("c1"));
            QCOMPARE(ids(store->selectedTableCategoryTables()), QStringList({"t1", "t2", "t3", "t4"}));
            QCOMPARE(server.count(QStringLiteral("TableCategory/GetById/c1")), 1);
        }
        QCOMPARE(store->selectedTableCategoryName(), QStringLiteral("Terrace"));
        // The new table must reach the plan itself and its model, not only the chosen category. In
        // the second row the list had no tables for c1, so these four come from the category's own
        // answer.
        QCOMPARE(store->tableCategories().front().tables->size(), size_t(4));
        QCOMPARE(store->tableCategoriesModel()->index(0).data(TableCategoryListModel::TotalRole).toInt(), 4);
    }

    // After a move the plan is reloaded twice at once and the table left is unselected while its record is
    // on its way: both reloads end on the category that was showing, and the late record selects nothing.
    void overlappingReloadsAndALateTableRecord() {
        loadPlan();
        TestSupport::await(store->setSelectedTableCategory(QStringLiteral("c1")));
        store->setSelectedTable(QStringLiteral("t2"));
        server.on("GET", "TableCategory/GetAll", [](const RecordedRequest &) {
            auto reply = ScriptedReply::json(json::array({terrace(), hall()}));
            reply.delayMs = 150;
            return reply;
        });
        server.on("GET", "Table/GetById/t2", [](const RecordedRequest &) {
            auto reply = ScriptedReply::json(table("t2", "c1", "Bar stool", 2, {{"TempText", "Kostas"}}));
            reply.delayMs = 150;
            return reply;
        });
        // The order of the calls is the point. The second reload starts while the first is under
        // way, and the table is unselected after its record was asked for but before it comes
        // back.
        auto first = store->getTableCategories();
        auto record = store->getTableById();
        store->resetSelectedTable();
        auto second = store->getTableCategories();
        TestSupport::await(std::move(first));
        TestSupport::await(std::move(second));
        TestSupport::await(std::move(record));
        QCOMPARE(store->selectedTableCategory(), QStringLiteral("c1"));
        QCOMPARE(store->selectedTableCategoryName(), QStringLiteral("Terrace"));
        QVERIFY(store->selectedTable().isEmpty());
        // The record of t2 was asked for while t2 was selected, but arrives after the selection
        // was dropped, and must not bring it back.
        QVERIFY(!store->selectedTableData());
    }

    // Without a user's token the store asks for nothing, and a reply that comes back after a sign-out is
    // dropped: the next user starts from an empty plan.
    void nothingIsAskedOrKeptAfterSignOut() {
        auto *auth = ServiceLocator::get<AuthStateManager>();
        auto reply = ScriptedReply::json(json::array({terrace(), hall()}));
        // The delay makes sure that the token is cleared before the list comes back.
        reply.delayMs = 200;
        server.on("GET", "TableCategory/GetAll", reply);
        auto loading = store->getTableCategories();
        auth->setToken(QString());
        TestSupport::await(std::move(loading));
        QVERIFY(store->tableCategories().empty());
        // The dropped reply still ends the load; otherwise the loader would stay on for the next
        // user.
        QVERIFY(!store->loadingTables() && !store->isServiceRequestLoading());

        server.clearRequests();
        store->setSelectedTable(QStringLiteral("h1"));
        // With a token this call would start a reload. Here it must not, and neither may the
        // requests for the list, a category or a table that follow.
        store->resetTableView(true);
        TestSupport::await(store->getTableCategories());
        TestSupport::await(store->setSelectedTableCategory(QStringLiteral("c2")));
        store->setSelectedTable(QStringLiteral("h1"));
        TestSupport::await(store->getTableById());
        // resetTableView() gives nothing to await, so a short pause lets any request it might have
        // started arrive before the count.
        QTest::qWait(100);
        QCOMPARE(server.requests().size(), size_t(0));
        // The token is put back because the AuthStateManager is shared, and without a token the
        // store would ask for nothing in the tests that follow.
        auth->setToken(QStringLiteral("tok"));
    }

    void categoryRequestOutcomes_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QString>("name");
        QTest::newRow("answered") << "c2" << 200 << QStringList({"h1", "h2"}) << "Hall";
        QTest::newRow("failed: id taken, tables kept") << "c2" << 500 << QStringList({"t1", "t2", "t3"}) << "Terrace";
        // The server answers this one with 200, but the plan has no c9. The id is taken all the
        // same, while the tables and the name stay those of c1.
        QTest::newRow("not in the plan: id taken, tables kept") << "c9" << 200 << QStringList({"t1", "t2", "t3"}) << "Terrace";
    }

    void categoryRequestOutcomes() {
        QFETCH(QString, id);
        QFETCH(int, status);
        QFETCH(QStringList, tables);
        QFETCH(QString, name);
        loadPlan();
        TestSupport::await(store->setSelectedTableCategory(QStringLiteral("c1")));
        app->setSnackMessage(SnackMessageModel{});
        server.on("GET", "TableCategory/GetById/c2",
                  status == 200 ? ScriptedReply::json(hall()) : ScriptedReply::json({{"ErrorCode", "X"}}, status));
        // The reply for c9 is a valid category, so the outcome of that row depends on the plan and
        // not on a bad answer.
        server.on("GET", "TableCategory/GetById/c9", ScriptedReply::json(hall()));
        TestSupport::await(store->setSelectedTableCategory(id));
        QCOMPARE(store->selectedTableCategory(), id);
        QCOMPARE(ids(store->selectedTableCategoryTables()), tables);
        QCOMPARE(store->selectedTableCategoryName(), name);
        QVERIFY(!store->loadingTables());
        QVERIFY(!store->isServiceRequestLoading());
        // A room tapped while the server fails says so; tapping it again asks again.
        QCOMPARE(TestSupport::noticeText() == TestSupport::errorNotice(), status != 200);
    }

    void choosingATable_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("categoryName");
        QTest::newRow("from the category's tables") << QString() << "t2" << true << "Terrace";
        QTest::newRow("from the search results") << "window" << "h2" << true << "Hall";
        // Table h1 belongs to the Hall, while the chosen category is the Terrace and no search is
        // on. Its id is taken but no data is found, although the plan holds the table.
        QTest::newRow("outside the lists searched") << QString() << "h1" << false << "Terrace";
    }

    void choosingATable() {
        QFETCH(QString, search);
        QFETCH(QString, id);
        QFETCH(bool, found);
        QFETCH(QString, categoryName);
        loadPlan();
        TestSupport::await(store->setSelectedTableCategory(QStringLiteral("c1")));
        if (!search.isNull()) store->tableSearch(search);
        server.clearRequests();
        // The spy is created after the category has been chosen, so it counts only the signals of
        // choosing the table.
        QSignalSpy dataChanged(store, &TableCategoryViewModel::selectedTableDataChanged);
        store->setSelectedTable(id);
        QCOMPARE(store->selectedTable(), id);
        QCOMPARE(store->selectedTableData().has_value(), found);
        if (found) QCOMPARE(store->selectedTableData()->id, std::optional<QString>(id));
        // The category name follows the table that was found: h2, reached by searching "window",
        // turns it from Terrace to Hall. When nothing is found the name stays.
        QCOMPARE(store->selectedTableCategoryName(), categoryName);
        // One signal is expected in each row, including the one where no data is found.
        QCOMPARE(dataChanged.count(), 1);
        QCOMPARE(server.requests().size(), size_t(0)); // chosen from what the store holds
    }

    void search_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("matches");
        QTest::newRow("lower case finds upper case names and temporary names") << "h" << QStringList({"h1", "h2"});
        QTest::newRow("the temporary name counts") << "kos" << QStringList({"t2"});
        QTest::newRow("upper case query, lower case name") << "BIRTH" << QStringList({"h2"});
        // Matches are collected category by category: t1 from the Terrace comes before h1 from the
        // Hall.
        QTest::newRow("across categories, in plan order") << "1" << QStringList({"t1", "h1"});
        QTest::newRow("nothing matches") << "zzz" << QStringList();
    }

    void search() {
        QFETCH(QString, query);
        QFETCH(QStringList, matches);
        loadPlan();
        store->tableSearch(query);
        QVERIFY(store->isSearching());
        // A search without matches must still give a list, which is empty. The comparison of ids
        // alone could not tell that from having no results at all.
        QVERIFY(store->searchResults().has_value());
        QCOMPARE(ids(store->searchResults()), matches);
        QCOMPARE(store->searchResultsModel()->rowCount(), int(matches.size()));
    }

    void emptySearchEndsSearchingAndKeepsResults() {
        loadPlan();
        store->tableSearch(QStringLiteral("kos"));
        store->tableSearch(QString());
        QVERIFY(!store->isSearching());
        QCOMPARE(ids(store->searchResults()), QStringList({"t2"}));
        // Choosing a table while not searching looks at the category's tables, not at stale results.
        store->setSelectedTable(QStringLiteral("t2"));
        // Table t2 is in the old results, but searching has ended and no category is chosen, so
        // there is no list left to find it in.
        QVERIFY(!store->selectedTableData().has_value());
    }

    void tableRecordAndTags() {
        loadPlan();
        // Without a table nothing is asked.
        TestSupport::await(store->getTableById());
        QCOMPARE(server.count("Table/GetById/t2"), 0);
        QVERIFY(!store->isServiceRequestLoading());

        // The tag "vip" is there twice on purpose: the store keeps the first of each and their
        // order, giving "vip" and "window".
        json record = table("t2", "c1", "Bar stool", 2, {{"TagTexts", {"vip", "window", "vip"}}, {"NumberOfPersons", 4}});
        server.on("GET", "Table/GetById/t2", ScriptedReply::json(record));
        store->setSelectedTable(QStringLiteral("t2"));
        TestSupport::await(store->getTableById());
        // The path is built with a double slash, which the request function reduces.
        QCOMPARE(server.count("Table/GetById/t2"), 1);
        QCOMPARE(store->selectedTableData()->numberOfPersons, std::optional<qint64>(4));
        QCOMPARE(store->tableTags(), std::optional<QStringList>(QStringList{"vip", "window"}));
        // Adding a tag that is already there changes nothing; a new one goes to the end.
        store->addTagToTable(QStringLiteral("window"));
        QCOMPARE(store->tableTags(), std::optional<QStringList>(QStringList{"vip", "window"}));
        store->addTagToTable(QStringLiteral("birthday"));
        QCOMPARE(store->tableTags(), std::optional<QStringList>(QStringList{"vip", "window", "birthday"}));

        // A failed reload keeps what was loaded.
        server.on("GET", "Table/GetById/t2", ScriptedReply::json({{"ErrorCode", "X"}}, 404));
        TestSupport::await(store->getTableById());
        QCOMPARE(store->selectedTableData()->numberOfPersons, std::optional<qint64>(4));
        // The three tags are the two from the record and "birthday", which was added only in the
        // store, so a failed reload keeps local additions too.
        QCOMPARE(store->tableTags()->size(), 3);
        QVERIFY(!store->isServiceRequestLoading());
    }

    void idsTravelAsOneSegment() {
        server.onPrefix("GET", "Table/GetById/", [](const RecordedRequest &) { return ScriptedReply::json(json::object()); });
        store->setSelectedTable(QStringLiteral("a b?c#d"));
        TestSupport::await(store->getTableById());
        QCOMPARE(server.requests().size(), size_t(1));
        // The question mark and the hash belong to the id. Left unescaped, they would begin a
        // query and a fragment, and the server would see a shorter path.
        QCOMPARE(server.requests().front().path, QStringLiteral("Table/GetById/a b?c#d"));
        QVERIFY(server.requests().front().query.isEmpty());
        // A dot segment cannot be sent as such: nothing is asked.
        server.clearRequests();
        // URL handling resolves ".." as a step up the path, so as an id it would lead to another
        // address. The store sends nothing and does not stay in its loading state.
        store->setSelectedTable(QStringLiteral(".."));
        TestSupport::await(store->getTableById());
        QCOMPARE(server.requests().size(), size_t(0));
        QVERIFY(!store->isServiceRequestLoading());
    }

    // The resets differ in reach, so each is followed by checks of what it clears and of what it
    // must leave alone.
    void resets() {
        loadPlan();
        TestSupport::await(store->setSelectedTableCategory(QStringLiteral("c1")));
        store->setSelectedTable(QStringLiteral("t1"));
        store->setSelectedCategoryColor(QStringLiteral("#ff0000"));

        store->resetSelectedTable();
        QVERIFY(store->selectedTable().isNull());
        QVERIFY(!store->selectedTableData());
        QCOMPARE(store->selectedTableCategory(), QStringLiteral("c1"));

        // With false the chosen category's id and tables go, but its name and the loaded plan
        // stay.
        store->resetTableView(false);
        QVERIFY(store->selectedTableCategory().isNull());
        QVERIFY(!store->hasSelectedTableCategoryTables());
        QCOMPARE(store->selectedTableCategoryName(), QStringLiteral("Terrace"));
        QCOMPARE(store->tableCategories().size(), size_t(2));

        TestSupport::await(store->setSelectedTableCategory(QStringLiteral("c1")));
        store->setSelectedTable(QStringLiteral("t1"));
        // This one also clears the name and the chosen colour, which the previous reset left, and
        // still keeps the plan.
        store->resetTableCategory();
        QVERIFY(store->selectedTable().isNull());
        QVERIFY(store->selectedCategoryColor().isNull());
        QVERIFY(store->selectedTableCategory().isNull());
        QVERIFY(store->selectedTableCategoryName().isNull());
        QVERIFY(!store->hasSelectedTableCategoryTables());
        QVERIFY(!store->selectedTableData());
        QCOMPARE(store->tableCategories().size(), size_t(2));

        // Signing out empties the plan and reloads it.
        server.clearRequests();
        store->resetTableView(true);
        // The plan is empty as soon as the call returns, before any reply. It then fills again
        // from the routes that loadPlan() set up, with a single request.
        QCOMPARE(store->tableCategories().size(), size_t(0));
        QTRY_COMPARE(store->tableCategories().size(), size_t(2));
        QCOMPARE(server.count("TableCategory/GetAll"), 1);
    }
};

QTEST_MAIN(TestTableCategoryViewModel)
#include "tst_table_category_viewmodel.moc"

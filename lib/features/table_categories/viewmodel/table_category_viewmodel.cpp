/*
 * Holds the table plan: all categories with their tables, the chosen category and table, and the
 * search results. getTableCategories fills the plan, setSelectedTableCategory refreshes one
 * category in it, and setSelectedTable picks a record from the lists held until readSelectedTable
 * fetches a newer one. The plain writes at the top keep each list, its model and its signal in
 * step, so changes should go through them. After an await, the coroutines check that the store
 * still exists and that a user is still signed in before they use a reply.
 */
#include "table_category_viewmodel.h"
#include "task_helpers.h"

#include <QPointer>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "format_helpers.h"
#include "lang.h"
#include "order_viewmodel.h"
#include "table_categories_service.h"

namespace {
AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }

// Takes the first text whatever the language, unlike showCategory, which picks by language.
QString firstText(const std::optional<std::vector<TextModel>> &texts) {
    if (!texts || texts->empty()) return {};
    return texts->front().text().value_or(QString());
}

using task_helpers::detach;

// The store asks the server only under a user's token. After a sign-out nothing more is asked, and replies
// that arrive afterwards are dropped, so that the next user starts from an empty plan and loads it afresh.
bool signedIn() {
    auto *auth = ServiceLocator::get<AuthStateManager>();
    return auth && !auth->token().isEmpty();
}
} // namespace

TableCategoryViewModel::TableCategoryViewModel(QObject *parent)
    : QObject(parent), m_tableCategoriesModel(new TableCategoryListModel(this)),
      m_selectedTablesModel(new TableListModel(this)), m_searchResultsModel(new TableListModel(this)),
      m_service(std::make_unique<TableCategoriesService>()) {}

TableCategoryViewModel::~TableCategoryViewModel() = default;

// ---- plain writes -----------------------------------------------------------------------------------------

void TableCategoryViewModel::setTableCategories(std::vector<TableCategoryModel> categories) {
    m_tableCategories = std::move(categories);
    m_tableCategoriesModel->setCategories(m_tableCategories);
    emit tableCategoriesChanged();
}

// None means that no category's tables are held, an empty list that the category has no tables;
// the model shows no rows for either.
void TableCategoryViewModel::setSelectedTableCategoryTables(std::optional<std::vector<TableModel>> tables) {
    m_selectedTableCategoryTables = std::move(tables);
    m_selectedTablesModel->setTables(m_selectedTableCategoryTables.value_or(std::vector<TableModel>{}));
    emit selectedTableCategoryTablesChanged();
}

void TableCategoryViewModel::setSearchResults(std::optional<std::vector<TableModel>> tables) {
    m_searchResults = std::move(tables);
    m_searchResultsModel->setTables(m_searchResults.value_or(std::vector<TableModel>{}));
    emit searchResultsChanged();
}

void TableCategoryViewModel::setSelectedTableData(std::optional<TableModel> table) {
    m_selectedTableData = std::move(table);
    emit selectedTableDataChanged();
}

void TableCategoryViewModel::setTableTags(std::optional<QStringList> tags) {
    m_tableTags = std::move(tags);
    emit tableTagsChanged();
}

// No tags known becomes an invalid QVariant, which QML sees as undefined; known but empty tags
// become an empty list.
QVariant TableCategoryViewModel::qmlTableTags() const {
    return m_tableTags ? QVariant(*m_tableTags) : QVariant();
}

// ---- what the screens read of the chosen table ------------------------------------------------------------

bool TableCategoryViewModel::selectedTableIsFree() const {
    // The same status value that table_plan::asksForPersons takes as free.
    return m_selectedTableData && m_selectedTableData->tableStatus == 1;
}

int TableCategoryViewModel::selectedTablePersons() const {
    return m_selectedTableData ? int(m_selectedTableData->numberOfPersons.value_or(0)) : 0;
}

QString TableCategoryViewModel::selectedTableTempText() const {
    return m_selectedTableData ? m_selectedTableData->tempText.value_or(QString()) : QString();
}

bool TableCategoryViewModel::selectedTableHasOrder() const {
    return m_selectedTableData && m_selectedTableData->dineInOrder;
}

QString TableCategoryViewModel::selectedOrderComments() const {
    if (!selectedTableHasOrder()) return {};
    return m_selectedTableData->dineInOrder->comments.value_or(QString());
}

// ---- actions ------------------------------------------------------------------------------------------------

qint64 TableCategoryViewModel::langId() const {
    // Only the machine's chosen language counts here, not the branch's.
    auto *a = app();
    if (!a || !a->defaultLanguage() || !a->defaultLanguage()->id) return 1;
    bool ok = false;
    const qint64 id = a->defaultLanguage()->id->toLongLong(&ok);
    // The stored id is text. "12" gives 12, while "x2" does not parse and falls back to 1, as a
    // missing language does.
    return ok ? id : 1;
}

// Called after a plan load, a category reply and a choice of table, since each replaces records
// held here.
void TableCategoryViewModel::recountTableItems() const {
    if (auto *orders = ServiceLocator::get<OrderViewModel>()) orders->calculateTableItems();
}

QCoro::Task<> TableCategoryViewModel::getTableCategories() {
    QPointer<TableCategoryViewModel> self(this);
    // Comes before the flags are raised, so a call without a user changes nothing.
    if (!signedIn()) co_return;
    setIsServiceRequestLoading(true);
    setLoadingTables(true);
    // The load borrows the search flag and lowers it at the end, so a search shown before the load
    // is over afterwards.
    setIsSearchingValue(true);
    setLoadFailed(false);
    // Overlapping reloads need this: the first saves category "5" and clears the choice, so the
    // second finds null with m_reloads at 1 and takes "5" from m_reloadCategory. With no reload
    // running, null really means nothing chosen and the saved id is ignored.
    const QString previous = m_selectedTableCategory.isNull() && m_reloads > 0 ? m_reloadCategory : m_selectedTableCategory;
    m_reloadCategory = previous;
    ++m_reloads;
    setSelectedTableCategoryValue(QString());

    auto categories = co_await m_service->fetchAllTableCategories(int(langId()));
    if (!self) co_return;
    // Counted off before any of the later returns; a missed decrement would make later reloads
    // bring back an outdated category.
    --m_reloads;
    // The reply is dropped and the earlier choice is not put back, but the flags still have to
    // come down.
    if (!signedIn()) {
        setIsServiceRequestLoading(false);
        setIsSearchingValue(false);
        setLoadingTables(false);
        co_return;
    }
    // A failure keeps the plan shown and says so; pulling the page down asks again.
    if (!categories) postError();
    // Three outcomes follow: none is a failure, an empty list is a valid reply with nothing to
    // show, and the rest is a plan.
    const bool loaded = categories && !categories->empty();
    // Raised just when there is nothing to display. With an older plan still held, a failure is
    // told by the notice alone.
    setLoadFailed(!loaded && m_tableCategories.empty());
    if (loaded) {
        // This moves the vector out but leaves the optional engaged, so the test of categories
        // further down still tells failure from success.
        setTableCategories(std::move(*categories));
        recountTableItems();
        setIsServiceRequestLoading(false);
    }
    // The category chosen before is chosen again. The reply carries every category with its tables, so the
    // chosen one is taken from it rather than asked for a second time (a table tap asks for it already).
    const TableCategoryModel *fresh = nullptr;
    // A category that came without tables is not accepted here and is asked for by id below. The
    // pointer leads into m_tableCategories and is valid until that vector is replaced.
    if (loaded && !previous.isNull())
        for (const auto &category : m_tableCategories)
            if (category.id == previous && category.tables) fresh = &category;
    if (fresh || !categories) {
        // A failed load keeps the chosen category as it was shown; asking for it too would only fail again.
        if (fresh) showCategory(*fresh);
        // Needed in both cases, as showCategory sets the tables and the name but not the chosen
        // id.
        setSelectedTableCategoryValue(previous);
    } else {
        // Runs up to its request before the flags below are lowered.
        detach(setSelectedTableCategory(previous));
    }
    setIsServiceRequestLoading(false);
    setIsSearchingValue(false);
    setLoadingTables(false);
}

void TableCategoryViewModel::postError() {
    if (auto *a = app()) a->postNotice(Lang::instance().error_action(), QStringLiteral("error"), 4000);
}

// The name follows the app's current language, which can differ from langId(), the language the
// categories were requested in. A category without tables gives an empty list, not none.
void TableCategoryViewModel::showCategory(const TableCategoryModel &category) {
    setSelectedTableCategoryTables(category.tables.value_or(std::vector<TableModel>{}));
    const auto text = string_helper::getText(category.text, app() ? app()->langId() : 0);
    setSelectedTableCategoryName(text ? text->text().value_or(QString()) : QString());
    recountTableItems();
}

// A null id clears the choice: nothing is requested, and the tables and name shown are left alone.
QCoro::Task<> TableCategoryViewModel::setSelectedTableCategory(QString categoryId) {
    QPointer<TableCategoryViewModel> self(this);
    setLoadingTables(true);
    setIsServiceRequestLoading(true);
    if (!categoryId.isNull() && signedIn()) {
        auto category = co_await m_service->fetchTableCategoryById(categoryId);
        if (!self) co_return;
        // The room tapped stays as it was shown; tapping it again asks again.
        if (!category && signedIn()) postError();
        if (category && signedIn()) {
            for (size_t i = 0; i < m_tableCategories.size(); ++i) {
                // A reply for a category that is not in the plan matches no entry, so its tables
                // are not shown.
                if (m_tableCategories[i].id != categoryId) continue;
                m_tableCategories[i] = *category;
                // Replaces one row instead of resetting the model, so the signal has to be emitted
                // by hand. The vector and the model share their indexes and must change together.
                m_tableCategoriesModel->replaceAt(int(i), *category);
                emit tableCategoriesChanged();
                showCategory(*category);
                setIsServiceRequestLoading(false);
                break;
            }
        }
    }
    // Set after the tables and the name, so whoever reacts to the new id after a good reply
    // already finds its tables in place.
    setSelectedTableCategoryValue(categoryId);
    setLoadingTables(false);
    setIsServiceRequestLoading(false);
}

// For callers that need just the stored record; readSelectedTable also returns it.
QCoro::Task<> TableCategoryViewModel::getTableById() { co_await readSelectedTable(); }

// Returns the record only if its table is still the chosen one when the reply arrives. A failed
// read gives none, posts no notice and leaves the stored record and tags as they were.
QCoro::Task<std::optional<TableModel>> TableCategoryViewModel::readSelectedTable() {
    QPointer<TableCategoryViewModel> self(this);
    setIsServiceRequestLoading(true);
    std::optional<TableModel> table;
    if (!m_selectedTable.isNull() && signedIn()) {
        // The selection can change during the await, so the id asked for is kept to compare with
        // it afterwards.
        const QString tableId = m_selectedTable;
        table = co_await m_service->fetchTableById(tableId);
        if (!self) co_return std::nullopt;
        // The answer for a table left meanwhile (back on the plan after a move) is not the selection's.
        if (tableId != m_selectedTable || !signedIn()) table.reset();
        takeTableReply(tableId, table);
    }
    setIsServiceRequestLoading(false);
    co_return table;
}

// Checks the user and the selection itself, so an outdated reply handed to it has no effect.
void TableCategoryViewModel::takeTableReply(const QString &tableId, const std::optional<TableModel> &table) {
    if (!table || !signedIn() || tableId != m_selectedTable) return;
    QStringList tags;
    // Drops repeated tags and keeps the order of first appearance: a, b, a becomes a, b. A table
    // without tags stores an empty list, not none.
    for (const auto &tag : table->tagTexts.value_or(std::vector<QString>{}))
        if (!tags.contains(tag)) tags << tag;
    setSelectedTableData(table);
    setTableTags(tags);
}

void TableCategoryViewModel::setSelectedTable(const QString &tableId) {
    setSelectedTableValue(tableId);
    const std::vector<TableModel> *pool = nullptr;
    // Search results take precedence while a search has matches. A table missing from them is then
    // not looked for in the category's tables.
    if (m_isSearching && m_searchResults && !m_searchResults->empty())
        pool = &*m_searchResults;
    else if (m_selectedTableCategoryTables)
        pool = &*m_selectedTableCategoryTables;

    const TableModel *found = nullptr;
    if (pool)
        for (const auto &table : *pool)
            if (table.id == tableId) {
                found = &table;
                break;
            }
    // A table outside the lists searched (another category, a stale result) keeps only its id; the callers
    // load its record next.
    if (found) {
        // A search can find a table outside the chosen category, so the name is taken from the
        // table's own category while the chosen category id stays. The test of category.id matters
        // because two empty optionals compare equal.
        for (const auto &category : m_tableCategories)
            if (category.id && category.id == found->tableCategoryId) {
                setSelectedTableCategoryName(firstText(category.text));
                break;
            }
        setSelectedTableData(*found);
    } else {
        setSelectedTableData(std::nullopt);
    }
    recountTableItems();
}

void TableCategoryViewModel::tableSearch(const QString &query) {
    if (query.isEmpty()) {
        // The old results stay stored, but setSelectedTable ignores them once the flag is down.
        setIsSearchingValue(false);
        return;
    }
    setIsSearchingValue(true);
    const QString needle = query.toLower();
    std::vector<TableModel> matches;
    // Goes through all categories, not just the chosen one. The match ignores case and may sit
    // anywhere in the first text or in tempText: "t1" finds "T1" and "T12".
    for (const auto &category : m_tableCategories) {
        if (!category.tables) continue;
        for (const auto &table : *category.tables) {
            const bool byName = table.text && !table.text->empty() &&
                                table.text->front().text().value_or(QString()).toLower().contains(needle);
            const bool byTempText = table.tempText && table.tempText->toLower().contains(needle);
            // Matches are copies, so a later reload of the plan does not alter them until the next
            // search.
            if (byName || byTempText) matches.push_back(table);
        }
    }
    setSearchResults(std::move(matches));
}

void TableCategoryViewModel::setIsSearching(bool) {}

// Changes the local tags without telling the server; the next table reply that is accepted
// replaces them.
void TableCategoryViewModel::addTagToTable(const QString &tag) {
    QStringList tags = m_tableTags.value_or(QStringList{});
    if (!tags.contains(tag)) tags << tag;
    setTableTags(tags);
}

void TableCategoryViewModel::setSelectedCategoryColor(const QString &color) {
    setSelectedCategoryColorValue(color);
}

void TableCategoryViewModel::resetTableCategory() {
    // Forgotten as well, or a reload started while another is running would choose the old
    // category again.
    m_reloadCategory = QString();
    setSelectedTableValue(QString());
    setSelectedCategoryColorValue(QString());
    setSelectedTableCategoryValue(QString());
    setSelectedTableCategoryName(QString());
    setSelectedTableCategoryTables(std::nullopt);
    setSelectedTableData(std::nullopt);
}

// Keeps the category and its tables, so the plan stays where it was.
void TableCategoryViewModel::resetSelectedTable() {
    setSelectedTableValue(QString());
    setSelectedTableData(std::nullopt);
}

void TableCategoryViewModel::resetTableView(bool full) {
    m_reloadCategory = QString();
    // The full reset empties the plan too, while the short one keeps the categories, the chosen
    // table and the category name.
    if (full) {
        setSelectedTableValue(QString());
        setSelectedTableCategoryValue(QString());
        setSelectedTableCategoryTables(std::nullopt);
        setTableCategories({});
        setSelectedTableData(std::nullopt);
        setSelectedTableCategoryName(QString());
        // At a sign-out the token is gone: the plan is listed again when the next user opens it.
        detach(getTableCategories());
        return;
    }
    setSelectedTableCategoryValue(QString());
    setSelectedTableCategoryTables(std::nullopt);
}

void TableCategoryViewModel::startGetTableCategories() { detach(getTableCategories()); }

void TableCategoryViewModel::startSetSelectedTableCategory(const QString &categoryId) {
    // The reference is copied into the coroutine's own parameter, so the caller's string may go
    // away during the request.
    detach(setSelectedTableCategory(categoryId));
}

void TableCategoryViewModel::startGetTableById() { detach(getTableById()); }

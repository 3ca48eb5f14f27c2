/*
 * Decides what the shell shows and where a tap leads, from the page number, the mode and a few
 * flags. The functions in the shell_rules namespace change no store: they return a decision, and
 * ShellActions or MainScreenController carries it out. The ShellRules methods at the end call the
 * same functions and repack the results as maps and lists for QML, so a rule is changed in one
 * place for both sides. Titles and bar labels come from Lang::current() at the time of the call,
 * so they have to be asked for again after a language change.
 */
#include "shell_rules.h"

#include <QDateTime>
#include <QHash>
#include <QJSValue>

#include "auth_utils.h"
#include "format_helpers.h"
#include "lang.h"
#include "language_list.h"

namespace shell_rules {

namespace {
// The modes are compared with their case: "dineIn" starts with a small letter, "Takeaway" with a
// capital. A mode spelled otherwise matches neither and falls through to the last case of each
// rule.
const QString kDineIn = QStringLiteral("dineIn");
const QString kTakeaway = QStringLiteral("Takeaway");
const QString kMain = QStringLiteral("main");

bool isProductPage(const QString &page) {
    return page == QLatin1String("productEdit") || page == QLatin1String("productView");
}

// The icon is a name to look up, not a glyph; the names used by the two bars below are all keys of
// the symbol table in iconText().
NavigationBarModel barEntry(int id, const QString &label, const char *icon) {
    NavigationBarModel entry;
    entry.id = id;
    entry.label = label;
    entry.icon = QString::fromLatin1(icon);
    return entry;
}
} // namespace

// ---- page table -------------------------------------------------------------------------------------------

QString pageName(int index) {
    // These numbers are the selectedIndex values that the bars, titles and back rules below test
    // for, so a page cannot be renumbered here alone. The names double as QML file names through
    // viewSource(). A number without a case, such as 9 to 16, gives "NotAvailable".
    switch (index) {
    case 0: return QStringLiteral("TableCategoriesView");
    case 1: return QStringLiteral("ProductCategoriesView");
    case 2: return QStringLiteral("OrderView");
    case 3: return QStringLiteral("OrderSettingsView");
    case 4: return QStringLiteral("Takeaway");
    case 5: return QStringLiteral("Delivery");
    case 6: return QStringLiteral("Receipts");
    case 7: return QStringLiteral("OrderList");
    case 8: return QStringLiteral("Reports");
    case 17: return QStringLiteral("Dashboard");
    case 18: return QStringLiteral("TakeawayOrder");
    case 19: return QStringLiteral("OnholdList");
    case 20: return QStringLiteral("TakeawayOrderInfo");
    case 21: return QStringLiteral("WebOrdersView");
    default: return QStringLiteral("NotAvailable");
    }
}

// Every QML file of the library sits at qrc:/App/<file name>, whatever its feature's folder.
QUrl viewSource(const QString &name) { return QUrl(QStringLiteral("qrc:/App/%1.qml").arg(name)); }

// Page 18 becomes qrc:/App/TakeawayOrder.qml, and an unknown number still gives a loadable address
// form, that of NotAvailable.qml.
QUrl pageSource(int index) { return viewSource(pageName(index)); }

// ---- menu entries and tools -------------------------------------------------------------------------------

bool checkAccess(const QString &navType, bool showEndOfShift, bool showCashierDeposit, const QStringList &userRights) {
    if (navType == QLatin1String("endOfShift")) return showEndOfShift;
    if (navType == QLatin1String("cashierDeposit")) return showCashierDeposit;
    if (navType == QLatin1String("revenueByUser")) return userRights.contains(QStringLiteral("ShowRevenueByUser"));
    // Entries are offered unless a rule above restricts them. A tool without a navType arrives
    // here as an empty string and is therefore offered too.
    return true;
}

std::vector<NavModel> visibleEntries(const std::vector<NavModel> &entries, const std::optional<QList<int>> &active) {
    std::vector<NavModel> shown;
    // No list hides every entry, just as an empty list does. Otherwise the result keeps the order
    // of `entries`; the order of the ids in `active` plays no part.
    if (!active) return shown;
    for (const NavModel &entry : entries)
        if (active->contains(entry.id)) shown.push_back(entry);
    return shown;
}

std::vector<NavModel> offeredTools(const NavModel &group, bool showEndOfShift, bool showCashierDeposit,
                                  const QStringList &userRights) {
    std::vector<NavModel> tools;
    // An entry that is no group simply has no tools.
    if (!group.children) return tools;
    for (const NavModel &child : *group.children)
        if (checkAccess(child.navType.value_or(QString()), showEndOfShift, showCashierDeposit, userRights))
            tools.push_back(child);
    return tools;
}

bool isEntryCurrent(int id, bool isGroup, const QString &mode, int selectedIndex) {
    if (selectedIndex == id) return true;
    // A group is marked only by its own number; the mode rules below are for plain entries.
    if (isGroup) return false;
    // Entry 0 also covers pages 1 and 4 in dine-in mode, and entry 1 covers page 4 in takeaway
    // mode. With page 4 open it is thus the mode that decides which of the two is marked.
    if (id == 0 && mode == kDineIn && (selectedIndex == 0 || selectedIndex == 1 || selectedIndex == 4)) return true;
    if (id == 1 && mode == kTakeaway && selectedIndex == 4) return true;
    return false;
}

// While navigation is blocked only the question is filled in, together with what confirmContinue()
// needs to finish the switch later. Entry 1 asks with "Takeaway" and needs no index; entry 8 asks
// with "changeIndex" and index 8, which comes back as selectIndex 8.
NavChoice chooseNavEntry(int id, bool allowNavigate) {
    NavChoice choice;
    if (!allowNavigate) {
        choice.confirm = true;
        if (id == 1) {
            choice.changeMode = kTakeaway;
        } else {
            choice.changeMode = QStringLiteral("changeIndex");
            choice.index = id;
        }
        return choice;
    }
    // Entries 0 and 1 also set a mode, and entry 0 drops the chosen table category. For the others
    // the entry's id is the page number itself, so 8 selects page 8 and leaves the mode alone.
    if (id == 1) {
        choice.setMode = kTakeaway;
        choice.selectIndex = 1;
    } else if (id == 0) {
        choice.setMode = kDineIn;
        choice.resetTableCategory = true;
        choice.selectIndex = 0;
    } else {
        choice.selectIndex = id;
    }
    return choice;
}

// Translates the words of a confirmation request back into steps. "Tables" leads to page 0 without
// touching the mode. An unknown word, or "changeIndex" without an index, returns the steps as they
// were constructed, so nothing is switched.
ContinueSteps confirmContinue(const QString &changeMode, std::optional<int> index) {
    ContinueSteps steps;
    if (changeMode == kTakeaway) {
        steps.changeMode = true;
        steps.selectIndex = 1;
    } else if (changeMode == QLatin1String("Tables")) {
        steps.selectIndex = 0;
    } else if (changeMode == QLatin1String("changeIndex") && index) {
        steps.selectIndex = *index;
    }
    return steps;
}

bool signOutAsks(const QString &mode, int currentTakeawayOrders) {
    if (mode == kDineIn) return false;
    if (mode == kTakeaway && currentTakeawayOrders == 0) return false;
    // Reached in takeaway mode with at least one current order, and in a mode that is neither of
    // the two, whatever the count.
    return true;
}

// ---- narrow app bar ---------------------------------------------------------------------------------------

QString appTitle(const QString &page, int selectedIndex, const QString &productTitle) {
    // The page name is tested before the number: an open product page shows the product's title
    // although selectedIndex still names the page beneath it.
    if (isProductPage(page)) return productTitle;
    if (page != kMain) return QString(QLatin1String(""));
    const Lang &lang = Lang::current();
    using string_helper::sanitizeUppercase;
    // Titles 0 and 20 are used as translated, the others pass through sanitizeUppercase(). A page
    // without a case, such as 6, gets an empty title.
    switch (selectedIndex) {
    case 0: return lang.tables();
    case 1: return sanitizeUppercase(lang.appbar_catalogue());
    case 2: return sanitizeUppercase(lang.appbar_order());
    case 3: return sanitizeUppercase(lang.appbar_order_actions());
    case 4: return sanitizeUppercase(lang.appbar_takeaway());
    case 18: return sanitizeUppercase(lang.appbar_takeaway_order());
    case 19: return sanitizeUppercase(lang.navbar_order_onhold());
    case 20: return lang.order_info();
    default: return QString(QLatin1String(""));
    }
}

LeadingButton leadingButton(const QString &page, const QString &mode, int selectedIndex, bool hasSelectedTableCategory) {
    const QString back = QStringLiteral("back");
    // The first matching line wins, so the order matters: with page 18 selected in takeaway mode
    // the button is "takeawayBack" even on a product page. Page 1 in takeaway mode is that mode's
    // start and falls through to the product-page test or the menu button. The action text is what
    // ShellActions::back() compares for the three back rules.
    if (mode == kTakeaway && selectedIndex > 1) return {back, QStringLiteral("Back"), QStringLiteral("takeawayBack")};
    // The tooltip's trailing space tells the two dine-in back buttons apart.
    if (mode == kDineIn && selectedIndex > 0) return {back, QStringLiteral("Back "), QStringLiteral("dineInBack")};
    if (mode == kDineIn && hasSelectedTableCategory)
        return {back, QStringLiteral("Back"), QStringLiteral("categoryBack")};
    if (isProductPage(page)) return {back, QStringLiteral("Back"), QStringLiteral("closePage")};
    return {QStringLiteral("menu"), QStringLiteral("Menu"), QStringLiteral("openDrawer")};
}

// Pages 19 and 20 lead back to 18, and 18 leads to 1, so two steps reach the catalogue. The -1
// tells the caller to stay.
int takeawayBackTarget(int selectedIndex) {
    if (selectedIndex == 18) return 1;
    if (selectedIndex == 19 || selectedIndex == 20) return 18;
    return -1;
}

DineInBack dineInBack(const QString &mode, int selectedIndex, bool allowNavigate, bool hasSelectedProductCategory) {
    DineInBack back;
    // Only pages 0 and 1 ask, because Back from there leaves the table. From page 2 with
    // navigation blocked the step to page 1 is made without a question.
    if (selectedIndex <= 1 && !allowNavigate) {
        back.confirm = true;
        return back;
    }
    if (selectedIndex > 0) {
        // On the catalogue with a category open, page 1 again returns to the category list.
        if (selectedIndex == 1 && hasSelectedProductCategory) back.selectIndex = 1;
        else if (mode == kDineIn) back.selectIndex = selectedIndex - 1;
    }
    // Set for every step that needs no question. On page 0 it is the whole effect of Back, since
    // no page is chosen there.
    back.resetTableView = true;
    return back;
}

QString summaryKind(const QString &page, const QString &mode, bool hasSelectedTable, bool hasSelectedTableData,
                    bool orderIsLoading, int currentTakeawayOrders) {
    if (isProductPage(page)) return QString(QLatin1String(""));
    // Both flags are needed: a table can be selected while its data is still absent. The summary
    // then stays away, although appBarHeight() already gives it room.
    if (mode == kDineIn && hasSelectedTable && hasSelectedTableData) return QStringLiteral("table");
    if (mode == kTakeaway && !orderIsLoading && currentTakeawayOrders > 0) return QStringLiteral("takeaway");
    return QString(QLatin1String(""));
}

int appBarHeight(const QString &mode, bool hasSelectedTable, bool orderIsLoading, int currentTakeawayOrders) {
    // Neither value affects the height, for the reason given at the takeaway line below.
    Q_UNUSED(orderIsLoading);
    Q_UNUSED(currentTakeawayOrders);
    if (mode == kDineIn && hasSelectedTable) return 90;
    // Takeaway keeps the summary row's room from the start: the first product must not push the page down
    // under the finger, nor a reload pull it up.
    if (mode == kTakeaway) return 90;
    return 70;
}

QString takeawaySummaryName(const OrderModel &order) {
    // A customer takes precedence over the call name. Last name "A" and first name "B" give " A B"
    // with a leading space; without a first name the text ends in a space.
    if (order.customer)
        return QLatin1Char(' ') + order.customer->lastName + QLatin1Char(' ') + order.customer->firstName.value_or(QString());
    // The text "null" is treated like a missing name, so that it does not show up as one.
    if (order.takeAwayData && order.takeAwayData->callName && *order.takeAwayData->callName != QLatin1String("null"))
        return QLatin1Char(' ') + *order.takeAwayData->callName;
    return QString(QLatin1String(""));
}

// ---- bottom bars ------------------------------------------------------------------------------------------

std::vector<NavigationBarModel> dineInEntries() {
    // Each entry's position equals its page number, and dineInCurrent() relies on that when it
    // returns the page number as the position. Reordering these entries or inserting one would
    // mark the wrong button.
    const Lang &lang = Lang::current();
    return {barEntry(0, lang.navbar_tables(), "table_restaurant"),
            barEntry(1, lang.navbar_catalogue(), "restaurant"),
            barEntry(2, lang.navbar_order(), "description")};
}

std::vector<NavigationBarModel> takeawayEntries() {
    // Here position and page number differ: page 18 stands at position 3. That is why
    // takeawayCurrent() has to search.
    const Lang &lang = Lang::current();
    return {barEntry(1, lang.navbar_catalogue(), "restaurant"),
            barEntry(19, lang.navbar_order_onhold(), "save"),
            barEntry(20, lang.order_info(), "info"),
            barEntry(18, lang.navbar_order(), "description")};
}

QString bottomBarKind(const QString &mode, int selectedIndex) {
    // The takeaway bar stays on every page of its mode, while the dine-in bar is limited to pages
    // below 4. An empty result means no bar.
    if (mode == kTakeaway) return QStringLiteral("takeaway");
    if (mode == kDineIn && selectedIndex < 4) return QStringLiteral("dineIn");
    return QString(QLatin1String(""));
}

int dineInCurrent(int selectedIndex) {
    // The bar marks the page shown, also after a tap refused for want of a table. Page 3 (order actions) is none of the bar's entries: nothing is marked there.
    if (selectedIndex >= 0 && selectedIndex < 3) return selectedIndex;
    return -1;
}

int takeawayCurrent(int selectedIndex) {
    // Returns a position in the bar, not a page: 20 gives 2 and 18 gives 3. A page without an
    // entry, such as 4, gives -1 and nothing is marked.
    const auto entries = takeawayEntries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id == selectedIndex) return int(i);
    return -1;
}

DineInTap dineInTap(int pageIndex, bool allowNavigate, bool hasSelectedTable) {
    // Blocked navigation concerns entry 0 alone, since entries 1 and 2 stay with the same table.
    // This test comes first, so the question is asked whether or not a table is selected. The -1
    // is no page; MainScreenController does not read the index in this case.
    if (!allowNavigate && pageIndex == 0) return {QStringLiteral("confirm"), -1};
    // The catalogue and the order need a table. The tapped entry is handed back so that the caller
    // can mark it without switching, while entry 0 always passes this line.
    if (pageIndex > 0 && !hasSelectedTable) return {QStringLiteral("pending"), pageIndex};
    return {QStringLiteral("switch"), pageIndex};
}

// ---- breadcrumb bar ---------------------------------------------------------------------------------------

std::vector<Crumb> crumbs(const QString &mode, const QString &productCategoryName, const QString &tableCategoryId,
                          const QString &tableCategoryName, bool hasTableData, const QString &tableName) {
    // The crumbs run from the outermost level inwards, and a mode other than the two gives an
    // empty chain. `kind` is the word ShellActions::crumbPressed() compares, so it must stay
    // untranslated.
    std::vector<Crumb> chain;
    if (mode == kTakeaway) {
        chain.push_back({QStringLiteral("Takeaway"), QStringLiteral("takeaway")});
        // Tests for null, not for empty: a category whose name is an empty string still gets its
        // crumb.
        if (!productCategoryName.isNull()) chain.push_back({productCategoryName, QStringLiteral("productCategory")});
    } else if (mode == kDineIn) {
        chain.push_back({QStringLiteral("Dine in"), QStringLiteral("dineIn")});
        // Name and id must both be present. The table's own crumb below does not depend on this
        // one, so a table can directly follow "Dine in".
        if (!tableCategoryName.isNull() && !tableCategoryId.isNull())
            chain.push_back({tableCategoryName, QStringLiteral("tableCategory")});
        if (hasTableData) chain.push_back({tableName, QStringLiteral("table")});
    }
    return chain;
}

QList<QPointF> crumbOutline(double w, double h, bool isFirstButton) {
    // The points go round the shape once, starting at the top left. For w = 100 and h = 40 the
    // right side runs (100, 40), (90, 20), (100, 0), a notch 10 deep. The first button keeps a
    // straight left edge.
    if (isFirstButton) return {{0, 0}, {0, h}, {w, h}, {w - 10, h / 2}, {w, 0}};
    // The left edge has a tip 10 wide, from (10, 0) over (0, 20) to (10, 40) at a height of 40. It
    // matches the notch of the button before it, so the two depths have to be changed together.
    return {{10, 0}, {0, h / 2}, {10, h}, {w, h}, {w - 10, h / 2}, {w, 0}};
}

bool showOrderActionsBack(const QString &mode, bool hasTableData, int selectedIndex) {
    return mode == kDineIn && hasTableData && selectedIndex == 3;
}

// The counterpart of showOrderActionsBack(): in dine-in mode with table data exactly one of the
// two is true, depending on page 3.
bool showMoreButton(const QString &mode, bool hasTableData, int selectedIndex) {
    return mode == kDineIn && hasTableData && selectedIndex != 3;
}

bool showTakeawayGroup(const QString &mode, bool loadingOrder, bool orderActionRunning) {
    return mode == kTakeaway && !loadingOrder && !orderActionRunning;
}

bool showTakeawayHeader(const QString &mode, bool loadingOrder, bool orderActionRunning, bool orderIsLoading,
                        int currentTakeawayOrders) {
    // Built on the group's rule, so the header cannot appear while the group is hidden. It also
    // waits for the order list to finish loading and to hold at least one order.
    return showTakeawayGroup(mode, loadingOrder, orderActionRunning) && !orderIsLoading && currentTakeawayOrders > 0;
}

// ---- footer and settings drawer ---------------------------------------------------------------------------

QString languageLabelForCode(const QString &code) {
    if (code.isEmpty()) return QString(QLatin1String(""));
    // Codes are compared with their case and the label is returned unchanged, unlike
    // languageMenuLabel(), which ignores case and uppercases. The first entry with the code wins,
    // even if it has no label.
    for (const LanguageListModel &entry : languageList())
        if (entry.code && *entry.code == code) return entry.label.value_or(QString(QLatin1String("")));
    return QString(QLatin1String(""));
}

QString languageMenuLabel(const QString &key) {
    if (key.isEmpty() || languageList().isEmpty()) return QString(QLatin1String(""));
    // Both sides are lowered before the comparison, so "EN" finds an entry with the code "en".
    const QString wanted = key.toLower();
    for (const LanguageListModel &entry : languageList())
        if (entry.code && entry.code->toLower() == wanted)
            return string_helper::sanitizeUppercase(entry.label.value_or(QString()));
    return QString(QLatin1String(""));
}

int chosenLanguage(const QVariantList &languages, const QString &defaultLanguageId) {
    if (defaultLanguageId.isEmpty()) return -1;
    for (int i = 0; i < languages.size(); ++i) {
        const QVariant value = languages.at(i).toMap().value(QStringLiteral("value"));
        // Both ids are compared as decimal text, so a value of 2 matches "2" whether QML delivers
        // it as a number or as a string. The result is the position in the list, not the id.
        if (value.isValid() && !value.isNull() && QString::number(value.toLongLong()) == defaultLanguageId) return i;
    }
    return -1;
}

// A button acts only when its theme is not the current one: the dark button toggles while the
// light theme is on and does nothing while the dark one is. Pressing the same button twice
// therefore does not switch back.
bool themeButtonToggles(bool darkButton, bool isDark) { return darkButton ? !isDark : isDark; }

QString clockText(const QDateTime &now, const QString &languageCode) {
    // The formatter takes the time as text, hence the detour through ISO format. The conversion to
    // local time comes first, so the clock shows the machine's hour even for a UTC input.
    return string_helper::formatDate(now.toLocalTime().toString(Qt::ISODateWithMs), QStringLiteral("dayNameMonthTime"),
                                     languageCode);
}

int msToNextMinute(const QDateTime &now) {
    const QTime time = now.toLocalTime().time();
    // At 12:34:56.250 this is 60000 - 56250 = 3750. The result lies between 1 and 60000: exactly
    // on the minute it is a full minute and not 0, so a timer set with it does not fire again at
    // once.
    return 60000 - (time.second() * 1000 + time.msec());
}

// ---- notices ----------------------------------------------------------------------------------------------

QString noticeColorRole(const QString &type) {
    if (type == QLatin1String("success")) return QStringLiteral("tertiary");
    if (type == QLatin1String("error")) return QStringLiteral("error");
    // Any other type, the empty one included, gets the neutral colour.
    return QStringLiteral("primary");
}

// ---- icons -----------------------------------------------------------------------------------------------

QString iconText(const QString &name, bool iconFont) {
    // Looked up for every icon a list row makes: built once, not per icon.
    static const QHash<QString, QString> ligatures = {
        {QStringLiteral("back"), QStringLiteral("arrow_back")},
        {QStringLiteral("settings_applications_sharp"), QStringLiteral("settings_applications")},
        {QStringLiteral("directions_walk_outlined"), QStringLiteral("directions_walk")},
        {QStringLiteral("brightness"), QStringLiteral("brightness_6")},
        {QStringLiteral("app_reset"), QStringLiteral("restart_alt")},
    };
    // Used when the icon font is not there. Several names share a character, as "close", "delete"
    // and "wifi_off" do, so a name cannot be recovered from its symbol. An icon name new to the
    // interface needs an entry here too.
    static const QHash<QString, QString> symbols = {
        {QStringLiteral("menu"), QStringLiteral("\u2630")},
        {QStringLiteral("settings"), QStringLiteral("\u2699")},
        {QStringLiteral("settings_applications_sharp"), QStringLiteral("\u2699")},
        {QStringLiteral("back"), QStringLiteral("\u2190")},
        {QStringLiteral("directions_walk_outlined"), QStringLiteral("\u2690")},
        {QStringLiteral("restaurant_menu"), QStringLiteral("\u2615")},
        {QStringLiteral("restaurant"), QStringLiteral("\u2615")},
        {QStringLiteral("table_restaurant"), QStringLiteral("\u25A6")},
        {QStringLiteral("receipt"), QStringLiteral("\u2709")},
        {QStringLiteral("description"), QStringLiteral("\u2637")},
        {QStringLiteral("save"), QStringLiteral("\u2756")},
        {QStringLiteral("info"), QStringLiteral("\u2139")},
        {QStringLiteral("person"), QStringLiteral("\u263A")},
        {QStringLiteral("people"), QStringLiteral("\u263B")},
        {QStringLiteral("group"), QStringLiteral("\u263B")},
        {QStringLiteral("business"), QStringLiteral("\u2302")},
        {QStringLiteral("dining"), QStringLiteral("\u2615")},
        {QStringLiteral("more_vert"), QStringLiteral("\u22EE")},
        {QStringLiteral("add"), QStringLiteral("\u271A")},
        {QStringLiteral("remove"), QStringLiteral("\u2212")},
        {QStringLiteral("update"), QStringLiteral("\u27F3")},
        {QStringLiteral("refresh"), QStringLiteral("\u21BB")},
        {QStringLiteral("logout"), QStringLiteral("\u21E5")},
        {QStringLiteral("language"), QStringLiteral("\u2641")},
        {QStringLiteral("brightness"), QStringLiteral("\u25D0")},
        {QStringLiteral("dark_mode"), QStringLiteral("\u263E")},
        {QStringLiteral("light_mode"), QStringLiteral("\u25CF")},
        {QStringLiteral("fit_screen"), QStringLiteral("\u2922")},
        {QStringLiteral("app_reset"), QStringLiteral("\u21BB")},
        {QStringLiteral("wifi"), QStringLiteral("\u2301")},
        {QStringLiteral("wifi_off"), QStringLiteral("\u2715")},
        {QStringLiteral("close"), QStringLiteral("\u2715")},
        {QStringLiteral("cancel"), QStringLiteral("\u2297")},
        {QStringLiteral("check"), QStringLiteral("\u2714")},
        {QStringLiteral("warning"), QStringLiteral("\u26A0")},
        {QStringLiteral("arrow_drop_down"), QStringLiteral("\u25BE")},
        {QStringLiteral("notes"), QStringLiteral("\u25A4")},
        {QStringLiteral("check_box"), QStringLiteral("\u2611")},
        {QStringLiteral("check_box_outline_blank"), QStringLiteral("\u2610")},
        {QStringLiteral("apps"), QStringLiteral("\u25A6")},
        {QStringLiteral("keyboard_return"), QStringLiteral("\u21B5")},
        {QStringLiteral("euro"), QStringLiteral("\u20AC")},
        {QStringLiteral("history"), QStringLiteral("\u21BA")},
        {QStringLiteral("delete"), QStringLiteral("\u2715")},
        {QStringLiteral("repeat"), QStringLiteral("\u21BB")},
        {QStringLiteral("check_circle"), QStringLiteral("\u2714")},
        {QStringLiteral("search"), QStringLiteral("\u2315")},
        {QStringLiteral("backspace"), QStringLiteral("\u232B")},
        {QStringLiteral("chevron_left"), QStringLiteral("\u2039")},
        {QStringLiteral("chevron_right"), QStringLiteral("\u203A")},
        {QStringLiteral("calendar_today"), QStringLiteral("\u2637")},
    };
    // The font draws an icon from its name, so only names that differ from the font's are
    // translated: "back" becomes "arrow_back", while "menu" passes through unchanged.
    if (iconFont) return ligatures.value(name, name);
    // An unknown name gives an empty text, so words like "arrow_back" are not printed in place of
    // an icon.
    return symbols.value(name);
}

} // namespace shell_rules

// ---- QML face ---------------------------------------------------------------------------------------------

namespace {
// Absent optional fields become empty strings, so QML finds every key with a text behind it.
QVariantMap navEntryMap(const NavModel &entry) {
    QVariantMap map;
    map[QStringLiteral("id")] = entry.id;
    map[QStringLiteral("title")] = entry.title.value_or(QString());
    map[QStringLiteral("icon")] = entry.icon.value_or(QString());
    map[QStringLiteral("navType")] = entry.navType.value_or(QString());
    return map;
}

std::optional<QList<int>> idList(QVariant value) {
    // A list handed back from QML arrives as a script value.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) value = value.value<QJSValue>().toVariant();
    // Tested after the unwrapping above, because a script value that holds undefined or null would
    // itself count as a valid variant. The missing list is passed on as such, and visibleEntries()
    // then shows nothing.
    if (!value.isValid() || value.isNull()) return std::nullopt;
    QList<int> ids;
    for (const QVariant &id : value.toList()) ids << id.toInt();
    return ids;
}

QVariantList barEntries(const std::vector<NavigationBarModel> &entries) {
    QVariantList list;
    for (const NavigationBarModel &entry : entries) {
        QVariantMap map;
        map[QStringLiteral("id")] = entry.id;
        map[QStringLiteral("label")] = entry.label.value_or(QString());
        map[QStringLiteral("icon")] = entry.icon.value_or(QString());
        list << map;
    }
    return list;
}
} // namespace

QVariantList ShellRules::menuEntries(const QVariant &activeNavItems, bool showEndOfShift, bool showCashierDeposit,
                                     const QStringList &userRights) const {
    QVariantList list;
    for (const NavModel &entry : shell_rules::visibleEntries(topNav(), idList(activeNavItems))) {
        QVariantMap map = navEntryMap(entry);
        // Depends on the children the entry has, not on those offered: a group whose tools are all
        // refused stays a group with an empty `tools` list.
        const bool isGroup = entry.children && !entry.children->empty();
        map[QStringLiteral("isGroup")] = isGroup;
        QVariantList tools;
        for (const NavModel &tool : shell_rules::offeredTools(entry, showEndOfShift, showCashierDeposit, userRights))
            tools << navEntryMap(tool);
        map[QStringLiteral("tools")] = tools;
        list << map;
    }
    return list;
}

QVariantMap ShellRules::chooseNavEntry(int id, bool allowNavigate) const {
    // The map carries every field, also those that do not apply to the case. QML has to look at
    // `confirm` first; an index that is not set arrives as undefined.
    const auto c = shell_rules::chooseNavEntry(id, allowNavigate);
    return {{QStringLiteral("confirm"), c.confirm},
            {QStringLiteral("changeMode"), c.changeMode},
            {QStringLiteral("index"), c.index ? QVariant(*c.index) : QVariant()},
            {QStringLiteral("setMode"), c.setMode},
            {QStringLiteral("resetTableCategory"), c.resetTableCategory},
            {QStringLiteral("selectIndex"), c.selectIndex}};
}

QVariantMap ShellRules::confirmContinue(const QString &changeMode, const QVariant &index) const {
    std::optional<int> i;
    // The undefined index of a request from chooseNavEntry() is read back as absent here, not as
    // page 0.
    if (index.isValid() && !index.isNull()) i = index.toInt();
    const auto s = shell_rules::confirmContinue(changeMode, i);
    return {{QStringLiteral("changeMode"), s.changeMode}, {QStringLiteral("selectIndex"), s.selectIndex}};
}

QVariantMap ShellRules::leadingButton(const QString &page, const QString &mode, int selectedIndex,
                                      bool hasSelectedTableCategory) const {
    // The keys repeat the names of the struct's fields; QML reads them by these words, so renaming
    // one here breaks the bindings without a compile error.
    const auto b = shell_rules::leadingButton(page, mode, selectedIndex, hasSelectedTableCategory);
    return {{QStringLiteral("icon"), b.icon}, {QStringLiteral("tooltip"), b.tooltip}, {QStringLiteral("action"), b.action}};
}

QVariantMap ShellRules::dineInBack(const QString &mode, int selectedIndex, bool allowNavigate,
                                   bool hasSelectedProductCategory) const {
    const auto b = shell_rules::dineInBack(mode, selectedIndex, allowNavigate, hasSelectedProductCategory);
    // When `confirm` is true the rule has returned early and the other two values are just their
    // defaults.
    return {{QStringLiteral("confirm"), b.confirm},
            {QStringLiteral("selectIndex"), b.selectIndex},
            {QStringLiteral("resetTableView"), b.resetTableView}};
}

// Both lists keep the order of the rules' entries, which the positions from dineInCurrent() and
// takeawayCurrent() refer to.
QVariantList ShellRules::dineInEntries() const { return barEntries(shell_rules::dineInEntries()); }
QVariantList ShellRules::takeawayEntries() const { return barEntries(shell_rules::takeawayEntries()); }

QVariantMap ShellRules::dineInTap(int pageIndex, bool allowNavigate, bool hasSelectedTable) const {
    const auto t = shell_rules::dineInTap(pageIndex, allowNavigate, hasSelectedTable);
    return {{QStringLiteral("action"), t.action}, {QStringLiteral("index"), t.index}};
}

QVariantList ShellRules::crumbs(const QString &mode, const QString &productCategoryName, const QString &tableCategoryId,
                                const QString &tableCategoryName, bool hasTableData, const QString &tableName) const {
    QVariantList list;
    for (const auto &c :
         shell_rules::crumbs(mode, productCategoryName, tableCategoryId, tableCategoryName, hasTableData, tableName))
        list << QVariantMap{{QStringLiteral("text"), c.text}, {QStringLiteral("kind"), c.kind}};
    return list;
}

QVariantList ShellRules::crumbOutline(double w, double h, bool isFirstButton) const {
    QVariantList list;
    // Each point is stored as a QPointF, which QML reads through x and y.
    for (const QPointF &p : shell_rules::crumbOutline(w, h, isFirstButton)) list << p;
    return list;
}

// Without a stored address QML gets an empty text, not an undefined value.
QString ShellRules::storedApiUrl() const { return auth_utils::getApiUrl().value_or(QString(QLatin1String(""))); }

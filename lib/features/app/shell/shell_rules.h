#pragma once
// The rules of the main screen's frame, so that its QML only lays out and forwards: which page stands at
// which index, which menu entries and tools are offered, which entry is current, what the narrow bars'
// buttons do, what the breadcrumb bar shows, and the texts of the footer and the settings drawer.
// Each rule is a plain function over the values it reads; `ShellRules` hands them to QML.

#include <QList>
#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <optional>
#include <vector>

#include "app_export.h"
#include "nav_model.h"
#include "order_model.h"

namespace shell_rules {

// ---- page table
inline constexpr int kPageCount = 22;
// The screen type of a main-screen page: "TableCategoriesView", ..., "NotAvailable" for 9 to 16 and for any
// index outside the table.
APP_EXPORT QString pageName(int index);
// The QML file of a view.
APP_EXPORT QUrl viewSource(const QString &name);
APP_EXPORT QUrl pageSource(int index);

// ---- menu entries and tools (top navigation and navigation drawer)
APP_EXPORT bool checkAccess(const QString &navType, bool showEndOfShift, bool showCashierDeposit,
                            const QStringList &userRights);
// The first-level entries whose id is switched on, in menu order; none while no list was read.
APP_EXPORT std::vector<NavModel> visibleEntries(const std::vector<NavModel> &entries,
                                                const std::optional<QList<int>> &activeNavItems);
// The children of a group that pass `checkAccess`, in order.
APP_EXPORT std::vector<NavModel> offeredTools(const NavModel &group, bool showEndOfShift, bool showCashierDeposit,
                                              const QStringList &userRights);
// Whether a top-navigation entry is drawn as the current one; a group follows the first rule only.
APP_EXPORT bool isEntryCurrent(int id, bool isGroup, const QString &mode, int selectedIndex);

// What choosing a page entry of the menu does.
struct NavChoice {
    bool confirm = false;       // open the unsent-lines confirmation instead
    QString changeMode;         // its change mode
    std::optional<int> index;   // its index, for "changeIndex"
    QString setMode;            // mode to set first ("" none)
    bool resetTableCategory = false;
    int selectIndex = -1;       // page to switch to (-1 none)
};
APP_EXPORT NavChoice chooseNavEntry(int id, bool allowNavigate);

// What "CONTINUE" of the unsent-lines confirmation does after dropping the unsent lines.
struct ContinueSteps {
    bool changeMode = false;
    int selectIndex = -1;
};
APP_EXPORT ContinueSteps confirmContinue(const QString &changeMode, std::optional<int> index);

// Signing out from a drawer asks first unless in dine-in mode, or in takeaway mode with no current order.
APP_EXPORT bool signOutAsks(const QString &mode, int currentTakeawayOrders);

// ---- narrow app bar
APP_EXPORT QString appTitle(const QString &page, int selectedIndex, const QString &productTitle);

struct LeadingButton {
    QString icon;    // "back" or "menu"
    QString tooltip;
    // "takeawayBack", "dineInBack", "categoryBack", "closePage" or "openDrawer"
    QString action;
};
APP_EXPORT LeadingButton leadingButton(const QString &page, const QString &mode, int selectedIndex,
                                       bool hasSelectedTableCategory);
// Back in takeaway mode on the main screen: the page to select, or -1 for nothing.
APP_EXPORT int takeawayBackTarget(int selectedIndex);

struct DineInBack {
    bool confirm = false;      // open the confirmation with "Tables" and stop
    int selectIndex = -1;      // page to select (-1 none)
    bool resetTableView = false;
};
APP_EXPORT DineInBack dineInBack(const QString &mode, int selectedIndex, bool allowNavigate,
                                 bool hasSelectedProductCategory);

// "table", "takeaway" or "" (no summary row); product pages have none.
APP_EXPORT QString summaryKind(const QString &page, const QString &mode, bool hasSelectedTable,
                               bool hasSelectedTableData, bool orderIsLoading, int currentTakeawayOrders);
// The main screen's app bar height.
APP_EXPORT int appBarHeight(const QString &mode, bool hasSelectedTable, bool orderIsLoading,
                            int currentTakeawayOrders);
// The takeaway row's name: " Last First" of a customer, else " call name" unless it is "null", else "".
APP_EXPORT QString takeawaySummaryName(const OrderModel &order);

// ---- bottom bars
APP_EXPORT std::vector<NavigationBarModel> dineInEntries();
APP_EXPORT std::vector<NavigationBarModel> takeawayEntries();
// "dineIn", "takeaway" or "" by the mode; the dine-in bar is also hidden from page 4 on.
APP_EXPORT QString bottomBarKind(const QString &mode, int selectedIndex);
// The position drawn as current, or -1 for none.
APP_EXPORT int dineInCurrent(int selectedIndex);
APP_EXPORT int takeawayCurrent(int selectedIndex);

struct DineInTap {
    QString action;   // "confirm", "pending" or "switch"
    int index = -1;
};
APP_EXPORT DineInTap dineInTap(int pageIndex, bool allowNavigate, bool hasSelectedTable);

// ---- breadcrumb bar
struct Crumb {
    QString text;
    // "takeaway", "productCategory", "dineIn", "tableCategory" or "table"
    QString kind;
};
APP_EXPORT std::vector<Crumb> crumbs(const QString &mode, const QString &productCategoryName,
                                     const QString &tableCategoryId, const QString &tableCategoryName,
                                     bool hasTableData, const QString &tableName);
// The chevron outline of a crumb button, w by h.
APP_EXPORT QList<QPointF> crumbOutline(double w, double h, bool isFirstButton);
// Right box: "back" before the order header, "more" after it, "takeaway" the takeaway group.
APP_EXPORT bool showOrderActionsBack(const QString &mode, bool hasTableData, int selectedIndex);
APP_EXPORT bool showMoreButton(const QString &mode, bool hasTableData, int selectedIndex);
APP_EXPORT bool showTakeawayGroup(const QString &mode, bool loadingOrder, bool orderActionRunning);
APP_EXPORT bool showTakeawayHeader(const QString &mode, bool loadingOrder, bool orderActionRunning,
                                   bool orderIsLoading, int currentTakeawayOrders);

// ---- footer and settings drawer
// The language's own name for an exact code, "" for none.
APP_EXPORT QString languageLabelForCode(const QString &code);
// The drop-down label of a server language key: matched in small letters, in capitals without accents.
APP_EXPORT QString languageMenuLabel(const QString &key);
// The position of the language whose value equals the chosen id, or -1.
APP_EXPORT int chosenLanguage(const QVariantList &languages, const QString &defaultLanguageId);
// Whether pressing a theme button toggles the theme.
APP_EXPORT bool themeButtonToggles(bool darkButton, bool isDark);
APP_EXPORT QString clockText(const QDateTime &now, const QString &languageCode);
// Milliseconds from `now` to the next turn of the wall clock's minute (1 to 60000), when the clock redraws.
APP_EXPORT int msToNextMinute(const QDateTime &now);

// ---- notices
// "tertiary", "error" or "primary": the theme colour of a notice bar.
APP_EXPORT QString noticeColorRole(const QString &type);

// ---- icons
// The text an icon of that name is drawn with: with the icon font its ligature (the name itself but for a few
// names of the screens), without it a symbol of the text font, or nothing where there is none.
APP_EXPORT QString iconText(const QString &name, bool iconFont);

} // namespace shell_rules

// The rules for QML: `ShellRules.pageSource(AppViewModel.selectedIndex)` and so on. Structured answers are
// maps with the fields of the C++ records.
class APP_EXPORT ShellRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString pageName(int index) const { return shell_rules::pageName(index); }
    Q_INVOKABLE QUrl pageSource(int index) const { return shell_rules::pageSource(index); }
    Q_INVOKABLE QUrl viewSource(const QString &name) const { return shell_rules::viewSource(name); }
    Q_INVOKABLE int pageCount() const { return shell_rules::kPageCount; }

    // The menu: [{id, title, icon, navType, isGroup, tools: [{id, title, navType}]}], titles in the
    // current language (bind `Lang.localeName` to follow a switch).
    Q_INVOKABLE QVariantList menuEntries(const QVariant &activeNavItems, bool showEndOfShift,
                                         bool showCashierDeposit, const QStringList &userRights) const;
    Q_INVOKABLE bool checkAccess(const QString &navType, bool showEndOfShift, bool showCashierDeposit,
                                 const QStringList &userRights) const {
        return shell_rules::checkAccess(navType, showEndOfShift, showCashierDeposit, userRights);
    }
    Q_INVOKABLE bool isEntryCurrent(int id, bool isGroup, const QString &mode, int selectedIndex) const {
        return shell_rules::isEntryCurrent(id, isGroup, mode, selectedIndex);
    }
    Q_INVOKABLE QVariantMap chooseNavEntry(int id, bool allowNavigate) const;
    Q_INVOKABLE QVariantMap confirmContinue(const QString &changeMode, const QVariant &index) const;
    Q_INVOKABLE bool signOutAsks(const QString &mode, int currentTakeawayOrders) const {
        return shell_rules::signOutAsks(mode, currentTakeawayOrders);
    }

    Q_INVOKABLE QString appTitle(const QString &page, int selectedIndex, const QString &productTitle) const {
        return shell_rules::appTitle(page, selectedIndex, productTitle);
    }
    Q_INVOKABLE QVariantMap leadingButton(const QString &page, const QString &mode, int selectedIndex,
                                          bool hasSelectedTableCategory) const;
    Q_INVOKABLE int takeawayBackTarget(int selectedIndex) const { return shell_rules::takeawayBackTarget(selectedIndex); }
    Q_INVOKABLE QVariantMap dineInBack(const QString &mode, int selectedIndex, bool allowNavigate,
                                       bool hasSelectedProductCategory) const;
    Q_INVOKABLE QString summaryKind(const QString &page, const QString &mode, bool hasSelectedTable,
                                    bool hasSelectedTableData, bool orderIsLoading, int currentTakeawayOrders) const {
        return shell_rules::summaryKind(page, mode, hasSelectedTable, hasSelectedTableData, orderIsLoading,
                                        currentTakeawayOrders);
    }
    Q_INVOKABLE int appBarHeight(const QString &mode, bool hasSelectedTable, bool orderIsLoading,
                                 int currentTakeawayOrders) const {
        return shell_rules::appBarHeight(mode, hasSelectedTable, orderIsLoading, currentTakeawayOrders);
    }

    // [{id, label, icon}] in the current language.
    Q_INVOKABLE QVariantList dineInEntries() const;
    Q_INVOKABLE QVariantList takeawayEntries() const;
    Q_INVOKABLE QString bottomBarKind(const QString &mode, int selectedIndex) const {
        return shell_rules::bottomBarKind(mode, selectedIndex);
    }
    Q_INVOKABLE int dineInCurrent(int selectedIndex) const {
        return shell_rules::dineInCurrent(selectedIndex);
    }
    Q_INVOKABLE int takeawayCurrent(int selectedIndex) const { return shell_rules::takeawayCurrent(selectedIndex); }
    Q_INVOKABLE QVariantMap dineInTap(int pageIndex, bool allowNavigate, bool hasSelectedTable) const;

    // [{text, kind}]
    Q_INVOKABLE QVariantList crumbs(const QString &mode, const QString &productCategoryName,
                                    const QString &tableCategoryId, const QString &tableCategoryName,
                                    bool hasTableData, const QString &tableName) const;
    Q_INVOKABLE QVariantList crumbOutline(double w, double h, bool isFirstButton) const;
    Q_INVOKABLE bool showOrderActionsBack(const QString &mode, bool hasTableData, int selectedIndex) const {
        return shell_rules::showOrderActionsBack(mode, hasTableData, selectedIndex);
    }
    Q_INVOKABLE bool showMoreButton(const QString &mode, bool hasTableData, int selectedIndex) const {
        return shell_rules::showMoreButton(mode, hasTableData, selectedIndex);
    }
    Q_INVOKABLE bool showTakeawayGroup(const QString &mode, bool loadingOrder, bool orderActionRunning) const {
        return shell_rules::showTakeawayGroup(mode, loadingOrder, orderActionRunning);
    }
    Q_INVOKABLE bool showTakeawayHeader(const QString &mode, bool loadingOrder, bool orderActionRunning,
                                        bool orderIsLoading, int currentTakeawayOrders) const {
        return shell_rules::showTakeawayHeader(mode, loadingOrder, orderActionRunning, orderIsLoading,
                                               currentTakeawayOrders);
    }

    Q_INVOKABLE QString languageLabelForCode(const QString &code) const { return shell_rules::languageLabelForCode(code); }
    Q_INVOKABLE QString languageMenuLabel(const QString &key) const { return shell_rules::languageMenuLabel(key); }
    Q_INVOKABLE int chosenLanguage(const QVariantList &languages, const QString &defaultLanguageId) const {
        return shell_rules::chosenLanguage(languages, defaultLanguageId);
    }
    Q_INVOKABLE bool themeButtonToggles(bool darkButton, bool isDark) const {
        return shell_rules::themeButtonToggles(darkButton, isDark);
    }
    // The clock's text at `now`: the footer passes its own time so that the binding follows each tick.
    Q_INVOKABLE QString clockText(const QDateTime &now, const QString &languageCode) const {
        return shell_rules::clockText(now, languageCode);
    }
    Q_INVOKABLE int msToNextMinute(const QDateTime &now) const { return shell_rules::msToNextMinute(now); }
    Q_INVOKABLE QString noticeColorRole(const QString &type) const { return shell_rules::noticeColorRole(type); }
    Q_INVOKABLE QString iconText(const QString &name, bool iconFont) const { return shell_rules::iconText(name, iconFont); }
    // The server address in the preference store, "" when none is stored.
    Q_INVOKABLE QString storedApiUrl() const;
};

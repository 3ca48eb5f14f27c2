/*
 * Builds the top menu anew on each call: three page entries, then the tools page with its tool
 * entries as children. Titles are copied from the language current at that moment, so a menu built
 * earlier keeps its old titles after a language change.
 */
#include "lang.h"
#include "nav_model.h"

std::vector<NavModel> topNav() {
    // Sets navType and leaves icon absent; `page` does the reverse.
    auto tool = [](int id, const QString &title, const char *navType) {
        NavModel entry;
        entry.id = id;
        entry.title = title;
        entry.navType = QString::fromLatin1(navType);
        return entry;
    };
    auto page = [](int id, const QString &title, const char *icon) {
        NavModel entry;
        entry.id = id;
        entry.title = title;
        entry.icon = QString::fromLatin1(icon);
        return entry;
    };

    const Lang &lang = Lang::current();
    // The two modes keep their English names in every language.
    NavModel tools = page(9, lang.tools(), "settings_applications_sharp");
    // Filled before the return, because the returned list takes a copy of `tools`.
    tools.children = std::vector<NavModel>{
        tool(12, lang.tool_cashier_deposit_title_nav(), "cashierDeposit"),
        tool(16, lang.tool_endofshift_title(), "endOfShift"),
        tool(17, lang.fiscal_report(), "fiscalReport"),
        tool(18, lang.revenue_by_user(), "revenueByUser"),
    };
    return {
        page(1, QStringLiteral("Takeaway"), "directions_walk_outlined"),
        page(0, QStringLiteral("Dine in"), "restaurant_menu"),
        page(6, lang.receipts(), "receipt"),
        tools,
    };
}

#include <QCoreApplication>

#include "nav_model.h"

std::vector<NavModel> topNav() {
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

    // The two modes keep their English names in every language.
    NavModel tools = page(9, qtTrId("tools"), "settings_applications_sharp");
    tools.children = std::vector<NavModel>{
        tool(12, qtTrId("tool_cashier_deposit_title_nav"), "cashierDeposit"),
        tool(16, qtTrId("tool_endofshift_title"), "endOfShift"),
        tool(17, qtTrId("fiscal_report"), "fiscalReport"),
        tool(18, qtTrId("revenue_by_user"), "revenueByUser"),
    };
    return {
        page(1, QStringLiteral("Takeaway"), "directions_walk_outlined"),
        page(0, QStringLiteral("Dine in"), "restaurant_menu"),
        page(6, qtTrId("receipts"), "receipt"),
        tools,
    };
}

#pragma once
// The order panel's rules, free of screens and stores: which lines are shown and in what order, the group
// headings, the header's grouping entries, the amount due, what a swipe on a row does, and which button the
// actions bar offers.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "app_export.h"
#include "enums.h"
#include "initial_data_model.h"
#include "order_model.h"
#include "order_product_model.h"
#include "tax_machine_printer_model.h"

namespace order_panel {

// ---- shown lines, order and headings

// The lines whose cart id is not hidden, in the given order. A line of `localLines` (the table's local order)
// always shows: an edited copy of a sent line keeps the original's cart id, and only the original is hidden.
APP_EXPORT std::vector<OrderProductModelPtr> shownLines(const std::vector<OrderProductModelPtr> &lines,
                                                        const QStringList &hidden,
                                                        const std::vector<OrderProductModelPtr> &localLines = {});
// Sorts by the grouping key: "status" and "plate" lowest first, "tag" ascending, "time" and "-" newest first.
// Lines without the compared value (no status, no plate order, no or an empty tag, no time) come after the
// others; lines with equal keys keep their order.
APP_EXPORT void sortLines(std::vector<OrderProductModelPtr> &lines, const QString &key);

struct Heading {
    QString cartId; // the line the heading stands above
    QString text;   // as the heading names its group, before capitals
};
struct StatusTexts {
    QString toBeSent; // statuses 0 and 1
    QString sent;     // 3
    QString paid;     // 5
};
// The headings of the sorted shown lines: one per plate order carried (in the initial data's order), per tag
// of at least two characters (in order of first appearance) or per status 0, 1, 3 and 5; none for "-" and
// "time".
APP_EXPORT std::vector<Heading> groupHeadings(const std::vector<OrderProductModelPtr> &sorted, const QString &key,
                                              const std::optional<std::vector<PlateOrdersModel>> &plateOrders,
                                              qint64 langId, const StatusTexts &statusTexts);
// The heading drawn above the line (in capitals), "" when none belongs to it.
APP_EXPORT QString headingFor(const std::vector<Heading> &headings, const OrderProductModel &line);

// ---- the header

// The "by tag" entry is offered once a line carries a tag of at least two characters.
APP_EXPORT bool tagEntryOffered(const std::vector<OrderProductModelPtr> &lines);
struct GroupChoice {
    QString panelKey; // the key the panel sorts by
    QString storeKey; // the key the order store keeps for later panels
    bool groupMode;   // handed to the store's group mode
};
// "by time" sorts as "SORTING" does; the store then keeps "time" for both.
APP_EXPORT GroupChoice chooseGroup(const QString &entry);

// ---- the footer

// Shown while the order is not loading, no card payment is under way (or it succeeded) and the table has a
// server order. `cardPaymentStatus` is absent when no card payment runs.
APP_EXPORT bool footerShown(bool isLoading, std::optional<CardPaymentEnum::Value> cardPaymentStatus, bool hasServerOrder);
// The totals pop-up is offered when the order has payments and none of them is partial.
APP_EXPORT bool footerShowInfo(const std::optional<std::vector<PaymentHistoryModel>> &payments);
// What the server's order of the table says has been paid and is left to pay.
struct ServerAmounts {
    std::optional<double> remainingPrice;
    std::optional<std::vector<PaymentHistoryModel>> payments;
};
// The dine-in amount due: the table's unsent local lines at their last price (an edited copy of a sent line
// among them, though it shares the hidden original's cart id), and the server's lines that are not paid, not
// replaced by a local line of quantity 0 and not hidden; less what payments not tied to
// lines (not partial, not cancelled) have paid. Paid lines leave the sum by their status, an amount paid
// leaves none, so it is taken away here. Never more than the server's remaining price with the unsent
// lines on top, once the server counts a payment or a remaining price; never below 0.
APP_EXPORT double dineInAmountDue(const std::vector<OrderProductModelPtr> &localLines,
                                  const std::vector<OrderProductModelPtr> &serverLines, const QStringList &hidden,
                                  const ServerAmounts &server = {});
// Every other mode: the due amount while above 0, else the total, each with the unpaid total on top.
APP_EXPORT double otherModeAmountDue(double orderDue, double orderTotal, std::optional<double> unpaidTotal);

// ---- rows

// The tile's density: roomier for lines that carry comments (even empty), modifiers or a tag.
APP_EXPORT double lineDensity(const OrderProductModel &line);

// Which list a row belongs to: the order panel's rows, or the takeaway order's and receipts' lists.
enum class ListKind { Panel, List };

enum class SwipeAction {
    None,
    QuickAdd,           // the product alone, in its first size
    QuickAddSameSize,   // the product with the line's size and weight
    QuickAddSameWeight, // the product with the line's weight
    CopyExisting,       // the sent line, by cart id
    CopyTakeaway,       // the takeaway line's product
    Remove,             // the unsent line
    RemoveSent,         // the sent line (the server decides)
    Refuse,             // the error notice, nothing removed
};
struct SwipeOutcome {
    SwipeAction action = SwipeAction::None;
    bool dismissed = false; // the row slides out; otherwise it springs back
    bool awaited = false;   // the row waits for the action before springing back
};
struct SwipeContext {
    QString mode;                     // AppViewModel.mode
    bool mayDeleteSentLines = false;  // the user's right "AllowToDeleteSentProducts"
    std::optional<double> takeawayTotal; // the current takeaway order's total, when it has one
};
APP_EXPORT SwipeOutcome swipeRight(ListKind kind, const OrderProductModel &line, const SwipeContext &context);
APP_EXPORT SwipeOutcome swipeLeft(ListKind kind, const OrderProductModel &line, const SwipeContext &context);
// A paid line uncovers nothing when swiped to the left.
APP_EXPORT bool showsDeleteBackground(const OrderProductModel &line);

// ---- the actions bar

enum class BarButton { None, PlaceItems, Payment };
// "PLACE ITEMS" while a line is unsent (status 0), else "PAYMENT" while a line is sent (status 3).
APP_EXPORT BarButton barButton(const std::vector<OrderProductModelPtr> &lines);
// The table has no server order, or one without lines.
APP_EXPORT bool orderIsNew(const OrderModel *serverOrder);
// The printer is asked for only for a new order while the setting is on (unset counts as off).
APP_EXPORT bool asksForPrinter(std::optional<bool> selectInvoicePrinter, const OrderModel *serverOrder);
// The order-form question comes only for an order whose form is known not to be printed.
APP_EXPORT bool asksOrderForm(const OrderModel *serverOrder);
APP_EXPORT bool hasUnsentLines(const std::vector<OrderProductModelPtr> &lines);
// The printer chosen first: the first marked default, else the first; an empty record for an empty list.
APP_EXPORT TaxMachinePrinterModel preselectedPrinter(const std::vector<TaxMachinePrinterModel> &printers);

// The wide catalogue's order bar names the takeaway order by its customer ("last first") or else its call
// name, in capitals that keep their accents ("ΕΛΈΝΗ"); "" when there is nothing to name.
APP_EXPORT QString takeawayTitle(const OrderModel *takeawayOrder);

} // namespace order_panel

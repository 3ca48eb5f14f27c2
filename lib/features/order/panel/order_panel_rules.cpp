/*
 * Turns order lines and the server's order into what an order panel shows and offers, with no
 * state kept between calls. Lines pass through in a fixed order: shownLines drops null and hidden
 * entries, sortLines orders the rest by a grouping key, groupHeadings ties a heading to the first
 * line of each group, and headingFor finds it again by cart id. sortLines and groupHeadings
 * dereference their pointers unchecked, so they depend on that first step. The amounts, swipes and
 * bar button work from the line status instead, where 0 is unsent, 3 sent and 5 paid.
 */
#include "order_panel_rules.h"

#include <algorithm>
#include <cmath>

#include "format_helpers.h"

namespace order_panel {

namespace {
bool hasTag(const OrderProductModel &line) { return line.tagText && !line.tagText->isEmpty(); }

// Lines without dine-in data and lines whose data has no plate order both come out as absent, so
// sorting and grouping treat them alike.
std::optional<qint64> plateOf(const OrderProductModel &line) {
    return line.dineInOrderProductData ? line.dineInOrderProductData->plateOrder : std::nullopt;
}

// Lines without the value go after the others; `less` orders two present values.
template <typename Value, typename Less>
bool compareOptional(const std::optional<Value> &a, const std::optional<Value> &b, Less less) {
    // Two absent values give false in both directions and so count as equal, which the strict
    // ordering std::stable_sort relies on needs. Present against absent gives true, absent against
    // present false.
    if (!a || !b) return a.has_value() && !b.has_value();
    return less(*a, *b);
}

// An absent status equals no number, so a line without a status is never taken for an unsent one
// (0).
bool status(const OrderProductModel &line, qint64 value) { return line.orderProductStatus == value; }
} // namespace

// ---- shown lines, order and headings ------------------------------------------------------------------------

std::vector<OrderProductModelPtr> shownLines(const std::vector<OrderProductModelPtr> &lines, const QStringList &hidden,
                                             const std::vector<OrderProductModelPtr> &localLines) {
    // Compares the pointers, not the contents: another object with the same cart id is not local.
    // That is what separates an edited copy from the original it shares its id with.
    const auto isLocal = [&localLines](const OrderProductModelPtr &line) {
        return std::find(localLines.begin(), localLines.end(), line) != localLines.end();
    };
    std::vector<OrderProductModelPtr> shown;
    shown.reserve(lines.size());
    // Null entries end here, which the sorting and heading code counts on. A line without a cart
    // id cannot be hidden.
    for (const auto &line : lines)
        if (line && (!(line->cartId && hidden.contains(*line->cartId)) || isLocal(line))) shown.push_back(line);
    return shown;
}

void sortLines(std::vector<OrderProductModelPtr> &lines, const QString &key) {
    const auto byKey = [&key](const OrderProductModelPtr &a, const OrderProductModelPtr &b) {
        if (key == QLatin1String("status"))
            return compareOptional(a->orderProductStatus, b->orderProductStatus, std::less<qint64>());
        if (key == QLatin1String("plate")) return compareOptional(plateOf(*a), plateOf(*b), std::less<qint64>());
        if (key == QLatin1String("tag")) {
            // An empty tag is turned into an absent one; compared as text it would sort before
            // every other tag instead of after them.
            const auto tagA = hasTag(*a) ? a->tagText : std::nullopt;
            const auto tagB = hasTag(*b) ? b->tagText : std::nullopt;
            // Compares character codes, not the rules of a language, so "B" comes before "a".
            return compareOptional(tagA, tagB, [](const QString &x, const QString &y) { return x < y; });
        }
        // "time", "-" and any key not known: newest first, as texts (one ISO 8601 form throughout).
        return compareOptional(a->dtInitial, b->dtInitial, [](const QString &x, const QString &y) { return y < x; });
    };
    std::stable_sort(lines.begin(), lines.end(), byKey);
}

// The lines must already be sorted by the same key: each heading goes to the first line that
// matches its group, and the lines below are taken to belong to it until the next heading.
std::vector<Heading> groupHeadings(const std::vector<OrderProductModelPtr> &sorted, const QString &key,
                                   const std::optional<std::vector<PlateOrdersModel>> &plateOrders, qint64 langId,
                                   const StatusTexts &statusTexts) {
    std::vector<Heading> headings;
    const auto firstWith = [&sorted](auto predicate) -> const OrderProductModel * {
        for (const auto &line : sorted)
            if (predicate(*line)) return line.get();
        return nullptr;
    };
    // A null line means that the group has no members, and no heading is added for it.
    const auto add = [&headings](const OrderProductModel *line, const QString &text) {
        if (line) headings.push_back({line->cartId.value_or(QString()), text});
    };

    if (key == QLatin1String("plate")) {
        // The heading texts come from this list, so without it there are none, even when lines
        // carry plate orders.
        if (!plateOrders) return headings;
        for (const auto &entry : *plateOrders) {
            // Two absent optionals compare equal, so an entry without a value would otherwise
            // match the first line that has no plate order.
            if (!entry.value) continue;
            const auto *line = firstWith([&](const OrderProductModel &l) { return plateOf(l) == entry.value; });
            if (!line) continue;
            // Named after the first plate order with that value, should two share it.
            const auto named = std::find_if(plateOrders->begin(), plateOrders->end(),
                                            [&](const PlateOrdersModel &p) { return p.value == entry.value; });
            // The search reaches at least the entry itself, so it cannot end without a match. Two
            // entries sharing value 2 add the same heading twice for the same line, and headingFor
            // takes the first.
            add(line, string_helper::getLangText(named->text, langId));
        }
    } else if (key == QLatin1String("tag")) {
        QStringList seen;
        for (const auto &line : sorted) {
            // One-character tags are sorted with the others but get no heading. For the tags "A1",
            // "A1", "B2" the headings are "A1" and "B2", each on the first line that carries it.
            if (!line->tagText || line->tagText->size() < 2 || seen.contains(*line->tagText)) continue;
            seen.append(*line->tagText);
            add(line.get(), *line->tagText);
        }
    } else if (key == QLatin1String("status")) {
        // Statuses 0 and 1 share a text but are separate groups, so an order with both shows it
        // twice. The list follows the ascending order sortLines gives for "status".
        const std::pair<qint64, QString> groups[] = {
            {0, statusTexts.toBeSent}, {1, statusTexts.toBeSent}, {3, statusTexts.sent}, {5, statusTexts.paid}};
        for (const auto &[value, text] : groups)
            add(firstWith([value](const OrderProductModel &l) { return status(l, value); }), text);
    }
    return headings;
}

QString headingFor(const std::vector<Heading> &headings, const OrderProductModel &line) {
    if (!line.cartId) return {};
    for (const auto &heading : headings)
        if (heading.cartId == *line.cartId) return string_helper::sanitizeUppercase(heading.text);
    return {};
}

// ---- the header ---------------------------------------------------------------------------------------------

bool tagEntryOffered(const std::vector<OrderProductModelPtr> &lines) {
    // The same length test as for the tag headings, so the entry appears just when grouping by tag
    // yields at least one heading.
    return std::any_of(lines.begin(), lines.end(),
                       [](const OrderProductModelPtr &l) { return l && l->tagText && l->tagText->size() >= 2; });
}

// "time" and "-" give the same sort and stored key and differ in the group mode alone. Other
// entries pass through: "plate" becomes {"plate", "plate", true}.
GroupChoice chooseGroup(const QString &entry) {
    if (entry == QLatin1String("time")) return {QStringLiteral("-"), QStringLiteral("time"), false};
    if (entry == QLatin1String("-")) return {QStringLiteral("-"), QStringLiteral("time"), true};
    return {entry, entry, true};
}

// ---- the footer ---------------------------------------------------------------------------------------------

bool footerShown(bool isLoading, std::optional<CardPaymentEnum::Value> cardPaymentStatus, bool hasServerOrder) {
    if (isLoading || !hasServerOrder) return false;
    // An absent status passes; with a status present, anything but success keeps the footer away.
    return !cardPaymentStatus || *cardPaymentStatus == CardPaymentEnum::success;
}

bool footerShowInfo(const std::optional<std::vector<PaymentHistoryModel>> &payments) {
    // std::none_of is true for an empty list, so an order without payments has to be turned away
    // first.
    if (!payments || payments->empty()) return false;
    return std::none_of(payments->begin(), payments->end(),
                        [](const PaymentHistoryModel &p) { return p.isPartialPayment.value_or(false); });
}

double dineInAmountDue(const std::vector<OrderProductModelPtr> &localLines,
                       const std::vector<OrderProductModelPtr> &serverLines, const QStringList &hidden,
                       const ServerAmounts &server) {
    double unsent = 0.0;
    QStringList replaced;
    const auto isHidden = [&hidden](const OrderProductModel &l) { return l.cartId && hidden.contains(*l.cartId); };
    for (const auto &line : localLines) {
        if (!line) continue;
        const qint64 quantity = line->quantity.value_or(0);
        // A local line counts even when its cart id is hidden: an edited copy of a sent line shares the
        // original's cart id, and only the original is left out.
        if (quantity > 0 && status(*line, 0)) unsent += line->tmpPrice.value_or(0.0);
        // An absent quantity also reads as 0 above, so the field itself is checked: only an
        // explicit 0 on a sent line takes the server's line out of the sum.
        if (quantity == 0 && line->quantity && status(*line, 3) && line->cartId) replaced.append(*line->cartId);
    }
    double due = unsent;
    for (const auto &line : serverLines) {
        if (!line || status(*line, 5) || isHidden(*line)) continue;
        if (line->cartId && replaced.contains(*line->cartId)) continue;
        due += line->totalProductsPrice.value_or(0.0);
    }

    double paidByAmount = 0.0;
    double paidInAll = 0.0;
    if (server.payments) {
        for (const auto &payment : *server.payments) {
            if (payment.isCancelled.value_or(false)) continue;
            // Partial payments count here too, since this sum only decides whether a remaining
            // price of 0 can be believed. The other sum leaves them out because the lines they
            // paid for already drop out by status.
            paidInAll += payment.amount.value_or(0.0);
            if (!payment.isPartialPayment.value_or(false)) paidByAmount += payment.amount.value_or(0.0);
        }
    }
    // This can fall below 0, as when 10.00 is open and 12.00 was paid; the final maximum brings it
    // back to 0.
    due -= paidByAmount;
    // Discounts and lines paid in part are in the server's remaining price only. A remaining price of 0 on an
    // order that nothing was paid on says nothing yet.
    if (server.remainingPrice && (*server.remainingPrice > 0 || paidInAll > 0))
        due = std::min(due, *server.remainingPrice + unsent);
    // Whole cents: the sums of decimals above drift below them.
    return std::max(0.0, std::round(due * 100.0) / 100.0);
}

// With 12 due, a total of 20 and 5 unpaid the result is 17; with 0 due it is 25.
double otherModeAmountDue(double orderDue, double orderTotal, std::optional<double> unpaidTotal) {
    return (orderDue > 0 ? orderDue : orderTotal) + unpaidTotal.value_or(0.0);
}

// ---- rows ---------------------------------------------------------------------------------------------------

double lineDensity(const OrderProductModel &line) {
    // A comment counts by being present, while modifiers and a tag must also be non-empty.
    const bool extras = line.comments.has_value() ||
                        (line.orderProductModifiers && !line.orderProductModifiers->empty()) || hasTag(line);
    return extras ? 3.0 : 0.0;
}

// No outcome here sets dismissed or awaited, so the row springs back after every swipe to the
// right. A missing status becomes -1, which matches no case and does nothing.
SwipeOutcome swipeRight(ListKind kind, const OrderProductModel &line, const SwipeContext &context) {
    const bool takeaway = context.mode == QLatin1String("Takeaway");
    switch (line.orderProductStatus.value_or(-1)) {
    case 0:
        if (kind == ListKind::Panel) return {SwipeAction::QuickAdd};
        return {takeaway ? SwipeAction::CopyTakeaway : SwipeAction::QuickAddSameSize};
    case 1:
        if (!takeaway) return {};
        return {kind == ListKind::Panel ? SwipeAction::QuickAdd : SwipeAction::QuickAddSameWeight};
    case 3: return {SwipeAction::CopyExisting};
    default: return {};
    }
}

SwipeOutcome swipeLeft(ListKind kind, const OrderProductModel &line, const SwipeContext &context) {
    const bool takeaway = context.mode == QLatin1String("Takeaway");
    switch (line.orderProductStatus.value_or(-1)) {
    case 0:
        // The refusal needs a known total: with a total of 5.00 a line of 7.00 is refused, one of
        // 5.00 is removed, and without a total the comparison is skipped.
        if (kind == ListKind::List && takeaway && context.takeawayTotal &&
            *context.takeawayTotal < line.totalProductsPrice.value_or(0.0))
            return {SwipeAction::Refuse};
        return {SwipeAction::Remove, true};
    case 1:
        if (!takeaway) return {};
        return {SwipeAction::Remove};
    case 3:
        if (kind == ListKind::List) return {SwipeAction::RemoveSent, false, true};
        if (!context.mayDeleteSentLines) return {};
        return {SwipeAction::RemoveSent, true};
    default: return {};
    }
}

bool showsDeleteBackground(const OrderProductModel &line) { return !status(line, 5); }

// ---- the actions bar ----------------------------------------------------------------------------------------

BarButton barButton(const std::vector<OrderProductModelPtr> &lines) {
    const auto any = [&lines](qint64 value) {
        return std::any_of(lines.begin(), lines.end(),
                           [value](const OrderProductModelPtr &l) { return l && status(*l, value); });
    };
    if (any(0)) return BarButton::PlaceItems;
    if (any(3)) return BarButton::Payment;
    return BarButton::None;
}

bool orderIsNew(const OrderModel *serverOrder) {
    return !serverOrder || !serverOrder->orderProducts || serverOrder->orderProducts->empty();
}

bool asksForPrinter(std::optional<bool> selectInvoicePrinter, const OrderModel *serverOrder) {
    return selectInvoicePrinter.value_or(false) && orderIsNew(serverOrder);
}

bool asksOrderForm(const OrderModel *serverOrder) { return serverOrder && serverOrder->isPrinted == false; }

bool hasUnsentLines(const std::vector<OrderProductModelPtr> &lines) {
    return std::any_of(lines.begin(), lines.end(), [](const OrderProductModelPtr &l) { return l && status(*l, 0); });
}

QString takeawayTitle(const OrderModel *takeawayOrder) {
    if (!takeawayOrder) return {};
    QString title;
    // A customer takes precedence even with blank names; the call name is then not tried.
    if (takeawayOrder->customer)
        title = takeawayOrder->customer->lastName + QLatin1Char(' ') + takeawayOrder->customer->firstName.value_or(QString());
    else if (takeawayOrder->takeAwayData && takeawayOrder->takeAwayData->callName)
        title = *takeawayOrder->takeAwayData->callName;
    // Two empty names still leave the joining space, hence the trim before the test.
    return title.trimmed().isEmpty() ? QString() : title.toUpper();
}

TaxMachinePrinterModel preselectedPrinter(const std::vector<TaxMachinePrinterModel> &printers) {
    for (const auto &printer : printers)
        if (printer.isDefault.value_or(false)) return printer;
    // The empty record has no id, which keeps PrinterChoice from confirming it.
    if (!printers.empty()) return printers.front();
    return {};
}

} // namespace order_panel

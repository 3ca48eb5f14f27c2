#pragma once
// The pieces the roads share, as a user does them on the window at hand: the wide window shows the table
// plan's categories beside their tables and the catalogue beside the order panel; the narrow one shows one
// of them at a time and the order on a page of its own.

#include "road_driver.h"

namespace RoadSteps {
using namespace Steps;

inline bool narrow(const RoadDriver &) { return RoadDriver::narrowFromEnvironment(); }

// Back to the table plan from wherever a road left off: open dialogs closed, the payment screen closed by
// its close button (a narrow window's payment page has no other way out), then the dine-in entry of the top
// navigation (the bottom bar's tables entry on a narrow window), leaving unsent lines.
inline Road toPlan(const RoadDriver &d) {
    const bool isNarrow = narrow(d);
    return {until(QStringLiteral("back on the table plan"),
                  [](RoadDriver &r) { return r.byName(QStringLiteral("tableCategory_hall")) && !r.popupOpen(); },
                  [isNarrow](RoadDriver &r) {
                      if (QQuickItem *leave = r.byName(QStringLiteral("confirmNavigateContinue"))) r.tap(leave);
                      else if (r.popupOpen()) r.closePopup();
                      else if (QQuickItem *close = r.byName(QStringLiteral("paymentViewClose"))) r.tap(close);
                      else if (QQuickItem *entry = r.byName(isNarrow ? QStringLiteral("dineInEntry_0") : QStringLiteral("topnavEntry_0"))) r.tap(entry);
                  }),
            quiet()};
}

// From the table plan: the category, then the table.
inline Road openTable(const RoadDriver &d, const QString &category, const QString &table) {
    Q_UNUSED(d);
    return {tap("tableCategory_" + category), tap("table_" + table)};
}

// The catalogue's category, then a product of it. On a narrow window the categories come back first.
inline Road chooseProduct(const RoadDriver &d, const QString &category, const QString &product) {
    Road steps;
    if (narrow(d))
        steps << until(QStringLiteral("the catalogue shows its categories"),
                       [category](RoadDriver &r) { return r.byName("category_" + category) != nullptr; },
                       [](RoadDriver &r) {
                           // The bar's catalogue entry leads to the catalogue, and on it from a chosen
                           // category's products back to the categories (Back would leave for the plan,
                           // past the unsent lines).
                           if (QQuickItem *entry = r.byName(QStringLiteral("dineInEntry_1"))) r.tap(entry);
                       });
    steps << tap("category_" + category) << tap("product_" + product);
    return steps;
}

// A product added at once by a tap.
inline Road addPlain(const RoadDriver &d, const QString &category, const QString &product) {
    return chooseProduct(d, category, product);
}

// A product sold by weight: the weight dialog, a weight key, ADD.
inline Road addWeighed(const RoadDriver &d, const QString &category, const QString &product, const QString &weightKey) {
    return chooseProduct(d, category, product) +
           Road{shown("weightItem"), tap("weightKey_" + weightKey, "weightItem"), tap("weightAdd", "weightItem"),
                gone("weightItem")};
}

// A product that opens the editor: the steps inside it, SAVE (the sheet stays open), then the sheet closed by Esc.
inline Road addThroughEditor(const RoadDriver &d, const QString &category, const QString &product, const Road &inside = {}) {
    return chooseProduct(d, category, product) + Road{shown("editorSave")} + inside +
           Road{tap("editorSave"), key(Qt::Key_Escape), gone("editorSave")};
}

// Inside the editor: a size sold by weight, and a weight key in the weight dialog it opens.
inline Road weighInEditor(const QString &size, const QString &weightKey) {
    return {tapRow("sizeButton", size), shown("weightItem"), tap("weightKey_" + weightKey, "weightItem"),
            tap("weightAdd", "weightItem"), gone("weightItem")};
}

// On a narrow window the order has a page of its own: the bottom bar's order entry opens it.
inline Road showOrder(const RoadDriver &d) {
    if (!narrow(d)) return {};
    return {tap("dineInEntry_2"), shown("OrderView"),
            waitingIf(QStringLiteral("the narrow order page (OrderView)"),
                      [](RoadDriver &r) { return r.byName(QStringLiteral("placeholderName"), r.byName(QStringLiteral("OrderView"))); })};
}

inline Road placeItems(const RoadDriver &d) {
    return showOrder(d) + Road{tap("placeItemsButton")};
}

// After PLACE ITEMS the program returns to the table plan by itself.
inline Road backToPlan(const RoadDriver &d) {
    Q_UNUSED(d);
    return {shown("tableCategory_hall"), quiet()};
}

// PAYMENT, answering the order-form question when it is asked, up to the payment screen.
inline Road openPayment(const RoadDriver &d) {
    return showOrder(d) + Road{tap("paymentButton"),
                               until(QStringLiteral("the payment screen is shown"),
                                     [](RoadDriver &r) { return r.byName(QStringLiteral("paymentView")) != nullptr; },
                                     [](RoadDriver &r) {
                                         // "No": the order form stays as it is.
                                         if (QQuickItem *question = r.byName(QStringLiteral("orderFormQuestion")))
                                             if (QQuickItem *no = r.byText(QStringLiteral("Όχι"), question)) r.tap(no);
                                     })};
}

// A payment type on the payment screen: a button on a wide window, a list entry on a narrow one.
inline Road choosePaymentType(const RoadDriver &d, const QString &typeId, const QString &label) {
    if (narrow(d)) return {tap("paymentTypeChooser", "paymentView"), tapText(label)};
    return {tap("paymentType_" + typeId, "paymentView")};
}

// A card terminal, once card is chosen.
inline Road chooseTerminal(const RoadDriver &d, const QString &terminalId, const QString &label) {
    if (narrow(d))
        return {tap("terminalChooser", "paymentView"), tapText(label),
                waitingIf(QStringLiteral("the narrow terminal list to keep the terminal chosen"), [](RoadDriver &r) {
                    QQuickItem *chooser = r.byName(QStringLiteral("terminalChooser"));
                    return chooser && chooser->property("displayText").toString() == QLatin1String("Select terminal");
                })};
    return {tap("terminal_" + terminalId, "paymentView")};
}

// The keypad's key for the whole amount due, then PAYMENT.
inline Road payTheWholeAmount(const RoadDriver &) {
    return {tap("numPadQuick1", "paymentView"), tap("payButton", "paymentView")};
}

// The plan shows the table free: its card carries no amount and the server holds no order for it.
inline Road tableIsFree(const RoadDriver &d, const QString &category, const QString &table) {
    Q_UNUSED(d);
    return {tap("tableCategory_" + category),
            check("the table's card shows it free", [table](RoadDriver &r) {
                QQuickItem *card = r.byName("table_" + table);
                return card && card->property("available").toBool() && r.textOf(QStringLiteral("amount"), card).isEmpty();
            }),
            check("the server holds no order for the table", [table](RoadDriver &r) {
                return !r.demoState()["orders"].contains(table.toStdString());
            })};
}
} // namespace RoadSteps

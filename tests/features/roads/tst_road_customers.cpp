// A cashier's customer roads in the real window, against the demo back-end: on an occupied table link a
// customer found by three letters of the name and unlink it; on a takeaway order create a company from its
// VAT number, then link it by its name, so the call name becomes the company's; edit a linked person's phone;
// turn a retail receipt into an invoice for a customer found from its ALTER.
#include <QtTest>

#include "road_driver.h"
#include "road_steps.h"

using nlohmann::json;
using namespace Steps;

namespace {
// With PELMORA_ROAD_SHOTS set, a picture of the window at this point goes into that folder.
RoadStep shot(const QString &name) {
    return check(QStringLiteral("picture ") + name, [name](RoadDriver &d) {
        const QString dir = qEnvironmentVariable("PELMORA_ROAD_SHOTS");
        if (!dir.isEmpty())
            d.grab(dir + QLatin1Char('/') + name + (RoadDriver::narrowFromEnvironment() ? "_narrow" : "_wide") + ".png");
        return true;
    });
}

json tableOrder(RoadDriver &d, const char *table) {
    const json &orders = d.demoState()["orders"];
    return orders.contains(table) ? orders[table] : json();
}

// Waits, as skipped, while the screen lacks the named control that another part of the program provides.
RoadStep needs(const QString &name, const QString &what) {
    return waitingIf(what + " (" + name + ")", [name](RoadDriver &r) { return r.byName(name) == nullptr; });
}

// The customer sheet over the order: the narrow order page's customer chip, the wide order header's.
Road openCustomerSheet(const RoadDriver &d) {
    if (RoadSteps::narrow(d)) return RoadSteps::showOrder(d) + Road{tap("customerChip"), shown("linkCustomer")};
    return {needs(QStringLiteral("headerCustomerChip"), QStringLiteral("the wide order header's customer chip")),
            tap("headerCustomerChip"), shown("linkCustomer")};
}

// The order's information, whose customer card unlinks.
Road openOrderInfo(const RoadDriver &d) {
    const QString tab = RoadSteps::narrow(d) ? QStringLiteral("orderTab") : QStringLiteral("panelOrderTab");
    return {needs(tab, QStringLiteral("the order information tab")), tap(tab),
            needs(QStringLiteral("infoCustomer"), QStringLiteral("the order information's customer card"))};
}

// The customer panel's edit button.
Road openEditCustomer(const RoadDriver &d) {
    Road steps;
    if (!RoadSteps::narrow(d))
        steps << needs(QStringLiteral("panelCustomerTab"), QStringLiteral("the wide order panel's customer tab"))
              << tap("panelCustomerTab");
    steps << needs(QStringLiteral("editCustomerButton"), QStringLiteral("the customer panel's edit button"))
          << tap("editCustomerButton") << shown("editCustomer");
    return steps;
}

Road search(const QString &text) {
    return {tap("customerSearchField", "linkCustomer"), type(text), shownText(QStringLiteral("Found 1 result for "))};
}
} // namespace

class TestRoadCustomers : public QObject {
    Q_OBJECT

    RoadDriver road;

private slots:
    void initTestCase() {
        QVERIFY2(road.open(RoadDriver::windowFromEnvironment()), qPrintable(road.error()));
        QVERIFY2(road.signIn(), qPrintable(road.error()));
    }

    void tableCustomerLinkedAndUnlinked() {
        const Road link = RoadSteps::openTable(road, QStringLiteral("hall"), QStringLiteral("hall-2")) +
                          openCustomerSheet(road) + search(QStringLiteral("Vla")) + Road{
            shot(QStringLiteral("link_customer")),
            check("the row shows the customer's name", [](RoadDriver &d) {
                return d.rowWithText(QStringLiteral("customerRow_"), QStringLiteral("Dimitra Vlachou")) != nullptr;
            }),
            tap("customerRowLink", "linkCustomer"),
            gone("linkCustomer"),
            check("the table's order carries the customer", [](RoadDriver &d) {
                return tableOrder(d, "hall-2").value("CustomerId", "") == "cu-dimitra";
            }),
            check("the link went out once, for the table's order", [](RoadDriver &d) {
                const json body = d.lastBody(QStringLiteral("Customer/AssignCustomerToOrder"));
                return d.count(QStringLiteral("Customer/AssignCustomerToOrder")) == 1 && body["TableId"] == "hall-2" &&
                       body["OrderOrigin"] == 2;
            }),
            quiet(),
        };
        const Road unlink = openOrderInfo(road) + Road{
            tap("infoButton", "infoCustomer"),
            check("the table's order has no customer", [](RoadDriver &d) {
                return !tableOrder(d, "hall-2").contains("CustomerId");
            }),
            check("the unlink sent a null customer", [](RoadDriver &d) {
                return d.lastBody(QStringLiteral("Customer/AssignCustomerToOrder"))["CustomerId"].is_null();
            }),
        };
        RUN_ROAD(road, RoadSteps::toPlan(road) + link + unlink);
    }

    void personsPhoneEdited() {
        // The customer panel with its EDIT CUSTOMER is a tab of the wide order panel only.
        if (RoadDriver::narrowFromEnvironment()) QSKIP("the customer panel is shown on wide windows only");
        const Road edit = RoadSteps::toPlan(road) +
                          RoadSteps::openTable(road, QStringLiteral("hall"), QStringLiteral("hall-5")) +
                          openCustomerSheet(road) + search(QStringLiteral("Giorgos")) + Road{
            tap("customerRowLink", "linkCustomer"),
            gone("linkCustomer"),
            check("the table's order carries the customer", [](RoadDriver &d) {
                return tableOrder(d, "hall-5").value("CustomerId", "") == "cu-giorgos";
            }),
            quiet(),
        } + openEditCustomer(road) + Road{
            shot(QStringLiteral("edit_customer")),
            tap("customerField_phone", "editCustomer"),
            key(Qt::Key_End),
            type("9"),
            tap("editCustomerSave", "editCustomer"),
            gone("editCustomer"),
            check("the change went out under the customer's id, the rest as stored", [](RoadDriver &d) {
                const json body = d.lastBody(QStringLiteral("Customer/Save"));
                return body["Id"] == "cu-giorgos" && body["Phone"] == "21011122229" && body["Mobile"] == "6944000002" &&
                       body["LastName"] == "Nikolaou";
            }),
        };
        RUN_ROAD(road, edit);
    }

    // The customer tab follows the order's customer: another customer linked replaces the one shown, and
    // EDIT CUSTOMER edits that one and leaves it linked.
    void customerTabFollowsTheLinkedCustomer() {
        if (RoadDriver::narrowFromEnvironment()) QSKIP("the customer panel is shown on wide windows only");
        const auto panelName = [](const QString &name) {
            return check("the customer tab names " + name, [name](RoadDriver &d) {
                QQuickItem *label = d.byName(QStringLiteral("customerName"));
                return label && d.isShown(label) && d.textOf(QStringLiteral("customerName")) == name;
            });
        };
        const Road road_ = RoadSteps::toPlan(road) +
                           RoadSteps::openTable(road, QStringLiteral("hall"), QStringLiteral("hall-8")) + Road{
            needs(QStringLiteral("panelCustomerTab"), QStringLiteral("the wide order panel's customer tab")),
            tap("panelCustomerTab"),
            panelName(QStringLiteral("Papadopoulou")),
            quiet(),
        } + openCustomerSheet(road) + search(QStringLiteral("Vla")) + Road{
            tap("customerRowLink", "linkCustomer"),
            gone("linkCustomer"),
            check("the table's order carries the new customer", [](RoadDriver &d) {
                return tableOrder(d, "hall-8").value("CustomerId", "") == "cu-dimitra";
            }),
            panelName(QStringLiteral("Vlachou")),
            // Away from the tab and back: still the order's customer.
            tap("panelOrderTab"),
            tap("panelCustomerTab"),
            panelName(QStringLiteral("Vlachou")),
            shot(QStringLiteral("customer_tab")),
            tap("editCustomerButton"),
            shown("editCustomer"),
            check("the editor holds the linked customer", [](RoadDriver &d) {
                return d.textOf(QStringLiteral("customerField_lastName"), d.byName(QStringLiteral("editCustomer"))) ==
                       QStringLiteral("Vlachou");
            }),
            tap("editCustomerSave", "editCustomer"),
            gone("editCustomer"),
            check("the save went out for the linked customer, who stays linked", [](RoadDriver &d) {
                return d.lastBody(QStringLiteral("Customer/Save"))["Id"] == "cu-dimitra" &&
                       tableOrder(d, "hall-8").value("CustomerId", "") == "cu-dimitra";
            }),
        };
        RUN_ROAD(road, road_);
    }

    void companyCreatedForTakeaway() {
        // The takeaway entry: in the top navigation, or in the drawer on a narrow window.
        const Road toTakeaway = RoadSteps::narrow(road) ? Road{tap("appBarLeading"), tap("drawerEntry_1")}
                                                        : Road{tap("topnavEntry_1")};
        const Road create = RoadSteps::toPlan(road) + toTakeaway + Road{
            quiet(),
            // A takeaway order stands once it has a line.
            needs(QStringLiteral("category_pc-starters"), QStringLiteral("the takeaway catalogue")),
            tap("category_pc-starters"),
            tap("product_p-tzatziki"),
            quiet(),
            needs(QStringLiteral("headerCustomer"), QStringLiteral("the takeaway header's customer card")),
            tap("headerCustomer"),
            shown("linkCustomer"),
            tap("linkCustomerCreate", "linkCustomer"),
            shown("createCustomer"),
            tap("kindCompany", "createCustomer"),
            shown("vatSearchField"),
            tap("vatSearchField", "createCustomer"),
            type("094014201"),
            tap("vatSearchButton", "createCustomer"),
            check("the tax authority's data fill the form", [](RoadDriver &d) {
                return d.textOf(QStringLiteral("customerField_afm")) == "094014201" &&
                       d.textOf(QStringLiteral("customerField_companyName")) == "THALASSA";
            }),
            shot(QStringLiteral("create_company")),
            tap("createCustomerSave", "createCustomer"),
            gone("createCustomer"),
            check("the company was saved with its invoice data and address", [](RoadDriver &d) {
                const json body = d.lastBody(QStringLiteral("Customer/Save"));
                return body["IsCompany"] == true && body["LastName"] == "THALASSA" &&
                       body["CustomerInvoiceInfo"]["AFM"] == "094014201" &&
                       body["CustomerAddresses"][0]["StreetNo"] == "25" &&
                       body["CustomerAddresses"][0]["AddressName"] == "25ΗΣ ΜΑΡΤΙΟΥ ";
            }),
            quiet(),
            tap("headerCustomer"),
        } + search(QStringLiteral("THALASSA")) + Road{
            tap("customerRowLink", "linkCustomer"),
            gone("linkCustomer"),
            shownText(QStringLiteral("THALASSA")),
        };
        RUN_ROAD(road, create);
    }

    // A retail receipt becomes an invoice for a customer found on the customer screen its ALTER opens.
    void receiptTurnedIntoInvoice() {
        // The receipts page of a narrow window is a placeholder.
        if (RoadDriver::narrowFromEnvironment()) QSKIP("the receipts page is shown on wide windows only");
        const Road invoice = RoadSteps::toPlan(road) + Road{
            tap("topnavEntry_6"),
            shown("receiptsDesktopView"),
            check("open this morning's retail receipt", [](RoadDriver &d) {
                return d.tap(d.rowWithText(QStringLiteral("receiptCard_"), QStringLiteral("Table: H3")));
            }),
            shown("receiptInfoTitle"),
            scrollTo("receiptAlter"),
            tap("receiptAlter"),
            shown("receiptAlert"),
            tap("receiptAlertOk", "receiptAlert"),
            shown("linkCustomer"),
        } + search(QStringLiteral("acme")) + Road{
            shot(QStringLiteral("receipt_invoice")),
            tap("customerRowLink", "linkCustomer"),
            gone("linkCustomer"),
            check("the receipt was changed for the customer", [](RoadDriver &d) {
                return d.lastBody(QStringLiteral("Payment/ChangeReceiptType")) ==
                       json{{"ReceiptId", "rc-seed-1"}, {"CustomerId", "cu-acme"}};
            }),
            check("no table or order was linked", [](RoadDriver &d) {
                return d.count(QStringLiteral("Customer/AssignCustomerToOrder")) == 0 ||
                       d.lastBody(QStringLiteral("Customer/AssignCustomerToOrder"))["CustomerId"] != "cu-acme";
            }),
            check("the server holds it as an invoice", [](RoadDriver &d) {
                for (const auto &r : d.demoState()["receipts"])
                    if (r.value("Id", "") == "rc-seed-1") return r.value("ReceiptType", 0) == 3;
                return false;
            }),
        };
        RUN_ROAD(road, invoice);
    }
};

QTEST_MAIN(TestRoadCustomers)
#include "tst_road_customers.moc"

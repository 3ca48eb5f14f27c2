/*
 * Loads the printers when the QML component is complete, preselects one, and hands the confirmed
 * id to the order store. Until the answer arrives loading stays true and confirm returns false.
 */
#include "printer_choice.h"

#include <QVariantMap>

#include "order_panel_rules.h"
#include "order_service.h"
#include "order_viewmodel.h"

PrinterChoice::PrinterChoice(QObject *parent) : QObject(parent) {}

void PrinterChoice::componentComplete() { auto started = fetchPrinters(); }

QCoro::Task<> PrinterChoice::fetchPrinters() {
    QPointer<PrinterChoice> self(this);
    OrderService service;
    auto printers = co_await service.getTaxMachinePrinters();
    // The object may be destroyed during the wait, so the members are touched only after this
    // check.
    if (!self) co_return;
    m_printers = std::move(printers);
    m_selected = order_panel::preselectedPrinter(m_printers);
    m_loading = false;
    emit changed();
}

QVariantList PrinterChoice::printers() const {
    QVariantList list;
    for (const auto &printer : m_printers)
        list.append(QVariantMap{{QStringLiteral("id"), printer.id.value_or(QString())},
                                {QStringLiteral("text"), printer.text.value_or(QString())},
                                {QStringLiteral("fiscalText"), printer.fiscalText.value_or(QString())}});
    return list;
}

void PrinterChoice::select(const QString &printerId) {
    // An id that is not in the list leaves the selection as it was and emits nothing.
    for (const auto &printer : m_printers)
        if (printer.id == printerId) {
            m_selected = printer;
            emit changed();
            return;
        }
}

bool PrinterChoice::confirm() {
    if (!canConfirm()) return false;
    // canConfirm has already established that the id is present, so it can be dereferenced.
    if (auto *orders = ServiceLocator::get<OrderViewModel>()) orders->setCurrentOrderPrinter(*m_selected.id);
    return true;
}

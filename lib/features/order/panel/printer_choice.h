#pragma once
// The tax-device printer dialog's state: the printer list asked for when the dialog opens, the printer
// chosen (the default one first), and the confirmation that stores the choice on the table's local order.
// An answer that arrives after the dialog has closed is dropped with this object.

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QCoroTask>
#include <vector>

#include "app_export.h"
#include "tax_machine_printer_model.h"

class APP_EXPORT PrinterChoice : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // {id, text, fiscalText} per printer, in the server's order.
    Q_PROPERTY(QVariantList printers READ printers NOTIFY changed)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY changed)
    Q_PROPERTY(QString selectedFiscalText READ selectedFiscalText NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)

public:
    explicit PrinterChoice(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    bool loading() const { return m_loading; }
    QVariantList printers() const;
    QString selectedId() const { return m_selected.id.value_or(QString()); }
    QString selectedFiscalText() const { return m_selected.fiscalText.value_or(QString()); }
    bool canConfirm() const { return !m_loading && m_selected.id && !m_selected.id->isEmpty(); }

    Q_INVOKABLE void select(const QString &printerId);
    // Stores the chosen printer on the table's local order; false when nothing can be confirmed.
    Q_INVOKABLE bool confirm();

signals:
    void changed();

private:
    QCoro::Task<> fetchPrinters();

    bool m_loading = true;
    std::vector<TaxMachinePrinterModel> m_printers;
    TaxMachinePrinterModel m_selected;
};

#pragma once
// The details panel of one receipt: loads it when asked, keeps what the server returned and gives the panel
// its rows, lines and the actions the receipt's type and state allow. A new panel, and state, per card tap.

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <optional>

#include "app_export.h"
#include "order_line_list_model.h"
#include "receipt_model.h"

class APP_EXPORT ReceiptInfoState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString receiptId READ receiptId WRITE setReceiptId NOTIFY receiptIdChanged)
    Q_PROPERTY(bool hasReceipt READ hasReceipt NOTIFY receiptChanged)
    // The receipt's own id, which the actions send.
    Q_PROPERTY(QString id READ id NOTIFY receiptChanged)
    Q_PROPERTY(QString receiptNumber READ receiptNumber NOTIFY receiptChanged)
    Q_PROPERTY(QVariantList infoRows READ infoRows NOTIFY receiptChanged)
    Q_PROPERTY(QVariantList customerRows READ customerRows NOTIFY receiptChanged)
    Q_PROPERTY(bool canReprint READ canReprint NOTIFY receiptChanged)
    Q_PROPERTY(bool canAlter READ canAlter NOTIFY receiptChanged)
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY receiptChanged)
    Q_PROPERTY(OrderLineListModel *lines READ lines CONSTANT)

public:
    explicit ReceiptInfoState(QObject *parent = nullptr);

    QString receiptId() const { return m_receiptId; }
    void setReceiptId(const QString &id);
    bool hasReceipt() const { return m_receipt.has_value(); }
    QString id() const;
    QString receiptNumber() const;
    QVariantList infoRows() const;
    QVariantList customerRows() const;
    bool canReprint() const { return hasReceipt(); }
    bool canAlter() const;
    bool canCancel() const;
    OrderLineListModel *lines() const { return m_lines; }

    // Asks the receipts store for the receipt and keeps the answer (none on failure).
    Q_INVOKABLE void load();
    void setReceipt(std::optional<ReceiptDetailsModel> receipt);

signals:
    void receiptIdChanged();
    void receiptChanged();

private:
    QString m_receiptId;
    std::optional<ReceiptDetailsModel> m_receipt;
    OrderLineListModel *m_lines = nullptr;
};

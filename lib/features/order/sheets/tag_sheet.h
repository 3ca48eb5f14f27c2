#pragma once
// The tag sheet of a line's tag marker: the table's shown lines that carry exactly that tag (not those being
// prepared or served), the balance of the sent ones, and the partial payment of those sent lines.

#include <QObject>
#include <QQmlEngine>
#include <vector>

#include "app_export.h"
#include "order_product_model.h"
#include "partial_payment_model.h"
#include "record_list_model.h"

class APP_EXPORT TagSheetLineModel : public RecordListModel<OrderProductModelPtr> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a tag sheet")

public:
    enum Role { TitleRole = Qt::UserRole + 1, QuantityRole, TotalRole, HasTotalRole, SentRole };
    explicit TagSheetLineModel(QObject *parent = nullptr);
    void setLines(std::vector<OrderProductModelPtr> lines) { resetItems(std::move(lines)); }
};

class APP_EXPORT TagSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString tagText READ tagText WRITE setTagText NOTIFY tagTextChanged)
    Q_PROPERTY(TagSheetLineModel *lines READ lines CONSTANT)
    Q_PROPERTY(double balance READ balance NOTIFY changed)
    Q_PROPERTY(bool canPay READ canPay NOTIFY changed)

public:
    explicit TagSheet(QObject *parent = nullptr);

    QString tagText() const { return m_tagText; }
    void setTagText(const QString &text);
    TagSheetLineModel *lines() const { return m_lines; }
    double balance() const;
    bool canPay() const { return balance() > 0; }

    // What PARTIAL PAYMENT hands the payment: each sent line once, in list order, with its quantity.
    std::vector<PartialOrderProductModel> products() const;
    // Hands `products` over, closes `context` and opens the payment screen.
    Q_INVOKABLE void pay(QObject *context, bool wide);

    // The lines of a tag among the shown lines (exact match).
    static std::vector<OrderProductModelPtr> linesOf(const std::vector<OrderProductModelPtr> &shown, const QString &tag);

signals:
    void tagTextChanged();
    void changed();

private:
    void rebuild();

    QString m_tagText;
    TagSheetLineModel *m_lines;
};

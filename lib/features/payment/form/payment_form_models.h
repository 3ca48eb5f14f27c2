#pragma once
// The lists the payment form shows: the payment types (narrow drop-down), the buttons of `PaymentMethods`
// (wide windows) and the lines chosen for a partial payment.

#include <QQmlEngine>
#include <vector>

#include "app_export.h"
#include "initial_data_model.h"
#include "pos_model.h"
#include "record_list_model.h"

// The payment types of the initial data, in server order, named in the current language.
class APP_EXPORT PaymentTypeListModel : public RecordListModel<PaymentTypeModel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by PaymentForm")

public:
    enum Roles { IdRole = Qt::UserRole + 1, NameRole, IsCreditCardRole, AllowChangeRole };
    explicit PaymentTypeListModel(QObject *parent = nullptr);

    void setTypes(std::vector<PaymentTypeModel> types, qint64 langId);
    const std::vector<PaymentTypeModel> &types() const { return items(); }
    // -1 when no type has the id.
    int indexOf(const QString &id) const;

private:
    qint64 m_langId = 0;
};

// One cell of the payment-type grid of two columns: a type button (both columns for the first two types,
// one column for the others) or, under a chosen card type among the first two, the row of terminals.
struct APP_EXPORT PaymentMethodCell {
    enum Kind { Type, Terminals };
    Kind kind = Type;
    int columnSpan = 2;
    int typeIndex = -1;
    QString typeId;
    QString label;
    bool isChosen = false;
    bool isCreditCard = false;

    bool operator==(const PaymentMethodCell &) const = default;
};

class APP_EXPORT PaymentMethodsModel : public RecordListModel<PaymentMethodCell> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by PaymentForm")

public:
    enum Roles { KindRole = Qt::UserRole + 1, ColumnSpanRole, TypeIdRole, LabelRole, IsChosenRole, IsCreditCardRole };
    explicit PaymentMethodsModel(QObject *parent = nullptr);

    // ⌈n / 2⌉ entries: types 0 and 1 stacked at full width, each followed by the terminals when it is the
    // chosen card type; then pairs of half-width types.
    static std::vector<PaymentMethodCell> layout(const std::vector<PaymentTypeModel> &types, const QString &chosenId,
                                                 const std::optional<std::vector<PosModel>> &terminals,
                                                 qint64 langId);
    // A type's button text: its name, and with exactly one real terminal under a card type " - " and the
    // terminal's name ("POS " and its terminal id when it has no name).
    static QString typeLabel(const PaymentTypeModel &type, const std::optional<std::vector<PosModel>> &terminals,
                             qint64 langId);
    void setCells(std::vector<PaymentMethodCell> cells);
    const std::vector<PaymentMethodCell> &cells() const { return items(); }
};

// The lines of a partial payment: one row per chosen entry found in the selected table's order.
struct APP_EXPORT PartialLine {
    QString time;
    QString plateOrder;
    QString title;
    double unitPrice = 0;
};

class APP_EXPORT PartialLinesModel : public RecordListModel<PartialLine> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by PaymentForm")

public:
    enum Roles { TimeRole = Qt::UserRole + 1, PlateOrderRole, TitleRole, UnitPriceRole, UnitPriceTextRole };
    explicit PartialLinesModel(QObject *parent = nullptr);

    void setLines(std::vector<PartialLine> lines) { resetItems(std::move(lines)); }
    const std::vector<PartialLine> &lines() const { return items(); }
};

#pragma once
// The state of the weight dialog: the amount typed on its keypad (thousandths of the weight size's unit),
// the chosen and the marked size, and what ADD does. Standalone (from the catalogue) it adds a line with the
// chosen size and weight; inside the editor it hands the weight to the editor's line.

#include <QObject>
#include <QQmlEngine>

#include <optional>

#include "app_export.h"
#include "editor_list_model.h"
#include "product_category_model.h"

class APP_EXPORT WeightItemState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The catalogue product (standalone); inside the editor the editor's loaded product is used.
    Q_PROPERTY(QString productId READ productId WRITE setProductId NOTIFY productChanged)
    Q_PROPERTY(bool isStandalone READ isStandalone WRITE setIsStandalone NOTIFY productChanged)
    Q_PROPERTY(QString productName READ productName NOTIFY productChanged)
    Q_PROPERTY(EditorListModel *sizes READ sizesModel CONSTANT)
    Q_PROPERTY(QString unit READ unit NOTIFY productChanged) // the weight size's abbreviation, "" without one
    Q_PROPERTY(QString amount READ amount NOTIFY amountChanged)
    Q_PROPERTY(QString weightText READ weightText NOTIFY amountChanged)
    Q_PROPERTY(QString selectedSize READ selectedSize NOTIFY selectionChanged) // null: none chosen
    Q_PROPERTY(int markedIndex READ markedIndex NOTIFY selectionChanged)      // -1: none marked
    Q_PROPERTY(bool showAdd READ showAdd NOTIFY selectionChanged)
    Q_PROPERTY(bool showWeightPart READ showWeightPart NOTIFY showWeightPartChanged)

public:
    explicit WeightItemState(QObject *parent = nullptr);

    QString productId() const { return m_productId; }
    void setProductId(const QString &id);
    bool isStandalone() const { return m_isStandalone; }
    void setIsStandalone(bool value);
    QString productName() const;
    EditorListModel *sizesModel() const { return m_sizes; }
    QString unit() const;
    QString amount() const { return m_amount; }
    QString weightText() const;
    QString selectedSize() const { return m_selectedSize.value_or(QString()); }
    int markedIndex() const { return m_markedIndex; }
    bool showAdd() const;
    bool showWeightPart() const;
    const std::optional<CatalogueProductModel> &item() const { return m_item; }

    // The dialog is shown: standalone it loads the product into the editor's store; a product with one size
    // brings in the keypad with that size chosen.
    Q_INVOKABLE void start();
    // A keypad key: "0"-"9", "00", "q1/4", "q1/2", "q1", "C", "back".
    Q_INVOKABLE void key(const QString &key);
    // A size button (standalone).
    Q_INVOKABLE void tapSize(int index);
    Q_INVOKABLE bool sizeDrawnMarked(int index) const;
    // ADD: starts the add or the editor's weight change (not awaited); the dialog then closes.
    Q_INVOKABLE void add();

signals:
    void productChanged();
    void amountChanged();
    void selectionChanged();
    void showWeightPartChanged();

private:
    void resolveItem();

    QString m_productId;
    bool m_isStandalone = false;
    std::optional<CatalogueProductModel> m_item;
    EditorListModel *m_sizes;
    QString m_amount = QStringLiteral("0");
    std::optional<QString> m_selectedSize;
    int m_markedIndex = -1;
};

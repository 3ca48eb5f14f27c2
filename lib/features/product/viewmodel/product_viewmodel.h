#pragma once
// The product editor's store: one catalogue product loaded for an order type and the order line prepared
// from it (a new line, or a copy of a line already in an order, so that the order stays as it is until
// SAVE). Every choice made in the editor lands on that line; the order store takes it on SAVE.
//
// Asynchronous actions are coroutines for C++ callers (`co_await editor->getProductById(...)`); QML starts
// them with the matching `start...` invokable, which does not wait.

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include <QCoroTask>
#include <optional>

#include "app_export.h"
#include "editor_list_model.h"
#include "initial_data_model.h"
#include "observable.h"
#include "order_product_model.h"
#include "product_category_model.h"
#include "product_service.h"
#include "service_locator.h"

struct ProductLoadOptions {
    std::optional<QString> cartId{};
    // A screen item: given, the store opens the editor itself once the line is ready.
    QPointer<QObject> context{};
    bool isTakeaway = false;
};

class APP_EXPORT ProductViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(ProductViewModel)

    OBSERVABLE_RO(bool, isLoading, setIsLoading, false)
    // The line's weight or size is being changed.
    OBSERVABLE_RO(bool, updatingProduct, setUpdatingProduct, false)
    OBSERVABLE_RO(QStringList, tableTags, setTableTags, {})
    OBSERVABLE_RO(int, quantity, setQuantity, 1)
    OBSERVABLE_RO(QString, size, setSize, QString())
    // The weight dialog shows its keypad.
    OBSERVABLE_RO(bool, showWeight, setShowWeight, false)
    // The product is being reloaded for another order type.
    OBSERVABLE_RO(bool, isUpdatingProduct, setIsUpdatingProduct, false)

    // What the editor reads of the product.
    Q_PROPERTY(bool hasProduct READ hasProduct NOTIFY productChanged)
    Q_PROPERTY(QString productId READ productId NOTIFY productChanged)
    // The first text entry's name, whatever the language.
    Q_PROPERTY(QString productName READ productName NOTIFY productChanged)
    // The current language's entry: text, shortDescription, longDescription, allergens, mayContain (absent
    // texts undefined); empty when the product has no texts.
    Q_PROPERTY(QVariantMap productInfo READ productInfo NOTIFY productChanged)
    Q_PROPERTY(bool hasSizes READ hasSizes NOTIFY productChanged)
    Q_PROPERTY(bool hasModifierList READ hasModifierList NOTIFY productChanged)
    Q_PROPERTY(EditorListModel *sizes READ sizesModel CONSTANT)
    Q_PROPERTY(EditorListModel *qualifiers READ qualifiersModel CONSTANT)
    Q_PROPERTY(EditorListModel *modifiers READ modifiersModel CONSTANT)
    Q_PROPERTY(EditorListModel *orderTypes READ orderTypesModel CONSTANT)
    Q_PROPERTY(EditorListModel *plateOrders READ plateOrdersModel CONSTANT)

    // What the editor reads of the prepared line (lineChanged also fires on changes made in place).
    Q_PROPERTY(bool hasCartProduct READ hasCartProduct NOTIFY lineChanged)
    Q_PROPERTY(QString lineSizeId READ lineSizeId NOTIFY lineChanged)          // null when unset
    Q_PROPERTY(int lineQuantity READ lineQuantity NOTIFY lineChanged)          // 1 without a line
    Q_PROPERTY(double lineWeight READ lineWeight NOTIFY lineChanged)           // 0 when unset
    Q_PROPERTY(QVariant lineTagText READ lineTagText NOTIFY lineChanged)       // undefined when unset
    Q_PROPERTY(QVariant lineComments READ lineComments NOTIFY lineChanged)     // undefined when unset
    Q_PROPERTY(QString lineOrderTypeId READ lineOrderTypeId NOTIFY lineChanged) // null when unset
    Q_PROPERTY(bool hasPlateOrderData READ hasPlateOrderData NOTIFY lineChanged)
    Q_PROPERTY(int linePlateOrder READ linePlateOrder NOTIFY lineChanged)      // 0 when unset
    Q_PROPERTY(bool hasLineModifiers READ hasLineModifiers NOTIFY lineChanged)
    Q_PROPERTY(EditorListModel *lineModifiers READ lineModifiersModel CONSTANT)
    // The weight badge: shown while a weight above 0 is set and no weight or size change runs.
    Q_PROPERTY(bool showWeightBadge READ showWeightBadge NOTIFY lineChanged)
    Q_PROPERTY(QString weightBadgeText READ weightBadgeText NOTIFY lineChanged)

public:
    explicit ProductViewModel(QObject *parent = nullptr);

    // The product being edited and the line prepared for it (the order store reads both on SAVE).
    const std::optional<CatalogueProductModel> &product() const { return m_product; }
    void setProduct(std::optional<CatalogueProductModel> product);
    OrderProductModelPtr cartProduct() const { return m_cartProduct; }
    void setCartProduct(OrderProductModelPtr line);

    // ---- actions
    // Loads the product for the application mode's default order type and prepares the line: a new one in
    // mode "view", a copy of the order line with `cartId` in mode "edit". False when the product could not
    // be loaded or, for a table, the line was not found ("Something went wrong!").
    QCoro::Task<bool> getProductById(QString mode, QString productId, ProductLoadOptions options = {});
    void createCartProduct();
    QCoro::Task<> updateWeight(double kilograms);
    QCoro::Task<> updateSize(QString productSizeId);
    QCoro::Task<> updateModifiers(ModifiersModel modifier, std::optional<QString> qualifierId);
    QCoro::Task<> removeModifier(OrderProductModifiersModel entry);
    QCoro::Task<> updateOrderType(OrderTypesModel orderType);
    Q_INVOKABLE void updatePlateOrder(int value);
    Q_INVOKABLE void setTagText(const QString &tag);
    Q_INVOKABLE void setComments(const QString &comments);
    Q_INVOKABLE void updateQuantity(int quantity);
    Q_INVOKABLE void clearProduct();

    // SAVE: hands the line to the order store ("edit" puts it back in place of its original, any other mode
    // adds it) without waiting.
    Q_INVOKABLE void save(const QString &mode);
    // Opens the editor on the loaded product: the "/product" page when `narrow`, else the bottom sheet in the
    // shell's screen host. `context` is only the caller's screen; the sheet never belongs to it.
    Q_INVOKABLE void openProductEditor(QObject *context, const QString &productId, const QString &mode, bool narrow,
                                       const QString &cartId = QString());

    // QML entries of the asynchronous actions; each starts the action and returns at once.
    Q_INVOKABLE void startGetProductById(const QString &mode, const QString &productId,
                                         const QString &cartId = QString(), QObject *context = nullptr,
                                         bool isTakeaway = false);
    Q_INVOKABLE void startUpdateWeight(double kilograms);
    Q_INVOKABLE void startUpdateSize(const QString &productSizeId);
    // The modifier by id among the product's; an empty qualifier id is none.
    Q_INVOKABLE void startUpdateModifiers(const QString &modifierId, const QString &qualifierId = QString());
    // The entry at `index` of the line's extras.
    Q_INVOKABLE void startRemoveModifier(int index);
    // The order type by id among the initial data's.
    Q_INVOKABLE void startUpdateOrderType(const QString &orderTypeId);

    // The debugging dump: every value, in declaration order.
    Q_INVOKABLE QString toString() const;

    bool hasProduct() const { return m_product.has_value(); }
    QString productId() const;
    QString productName() const;
    QVariantMap productInfo() const;
    bool hasSizes() const { return m_product && m_product->sizes.has_value(); }
    bool hasModifierList() const { return m_product && m_product->modifiers.has_value(); }
    EditorListModel *sizesModel() const { return m_sizes; }
    EditorListModel *qualifiersModel() const { return m_qualifiers; }
    EditorListModel *modifiersModel() const { return m_modifiers; }
    EditorListModel *orderTypesModel() const { return m_orderTypes; }
    EditorListModel *plateOrdersModel() const { return m_plateOrders; }
    EditorListModel *lineModifiersModel() const { return m_lineModifiers; }

    bool hasCartProduct() const { return m_cartProduct != nullptr; }
    QString lineSizeId() const;
    int lineQuantity() const;
    double lineWeight() const;
    QVariant lineTagText() const;
    QVariant lineComments() const;
    QString lineOrderTypeId() const;
    bool hasPlateOrderData() const;
    int linePlateOrder() const;
    bool hasLineModifiers() const;
    bool showWeightBadge() const;
    QString weightBadgeText() const;

signals:
    void productChanged();
    void cartProductChanged();
    void lineChanged();
    // A started getProductById has ended.
    void productLoaded(bool ok, const QString &productId, const QString &mode);

private:
    // After a change made to the line in place.
    void lineEdited();
    void refreshProductLists();
    void refreshChoiceLists();
    void refreshLineModifiers();
    void openEditor(QObject *context, const QString &productId, const QString &mode, const QString &cartId);

    ProductService m_service;
    std::optional<CatalogueProductModel> m_product;
    OrderProductModelPtr m_cartProduct;

    EditorListModel *m_sizes;
    EditorListModel *m_qualifiers;
    EditorListModel *m_modifiers;
    EditorListModel *m_orderTypes;
    EditorListModel *m_plateOrders;
    EditorListModel *m_lineModifiers;
};

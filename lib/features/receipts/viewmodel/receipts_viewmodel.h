#pragma once
// The receipts store: the filters of the receipts screen (the day, order origins, receipt types, payment
// types), the receipts the server listed for them, the loading flags and the refresh flag. The client keeps
// no receipts of its own: the server issues, prints, cancels and changes them, and the list is read again
// after each change.
//
// Asynchronous actions are coroutines for C++ callers; QML starts them with the matching `start...`
// invokable, which does not wait.

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

#include <QCoroTask>
#include <memory>
#include <optional>
#include <vector>

#include "app_export.h"
#include "observable.h"
#include "past_receipt_list_model.h"
#include "receipt_model.h"
#include "service_locator.h"

class ReceiptsService;

class APP_EXPORT ReceiptsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(ReceiptsViewModel)

    // A list request, a reprint or a cancellation is under way.
    OBSERVABLE_RO(bool, isLoading, setIsLoadingValue, false)
    // A details request or a change into an invoice is under way.
    OBSERVABLE_RO(bool, isLoadingReceipt, setIsLoadingReceiptValue, false)
    // A receipt was cancelled or changed on the server: the receipts screen reloads and clears it (spelt so).
    OBSERVABLE_RO(bool, shouldRefesh, setShouldRefeshValue, false)
    // The day listed, "yyyy-MM-dd"; a null text while none is chosen.
    OBSERVABLE_RO(QString, selectedDay, setSelectedDayValue, QString())
    OBSERVABLE_RO(QList<int>, selectedOrigins, setSelectedOriginsValue, {})
    OBSERVABLE_RO(QList<int>, selectedTypes, setSelectedTypesValue, {})
    OBSERVABLE_RO(QStringList, selectedPayments, setSelectedPaymentsValue, {})

    // The rows of the last list request; `hasReceiptList` is false while a request runs and after a failed
    // one (the list is then none, not empty).
    Q_PROPERTY(PastReceiptListModel *receipts READ receiptsModel CONSTANT)
    Q_PROPERTY(bool hasReceiptList READ hasReceiptList NOTIFY receiptsChanged)

public:
    explicit ReceiptsViewModel(QObject *parent = nullptr);
    ~ReceiptsViewModel() override;

    PastReceiptListModel *receiptsModel() const { return m_receiptsModel; }
    bool hasReceiptList() const { return m_receipts.has_value(); }
    const std::optional<std::vector<PastReceiptModel>> &receipts() const { return m_receipts; }
    ReceiptsService &service() { return *m_service; }

    // `reset`: the day becomes today first.
    QCoro::Task<> getReceipts(bool reset);
    QCoro::Task<std::optional<ReceiptDetailsModel>> getReceiptById(QString receiptId);
    QCoro::Task<> reprintReceipt(QString receiptId);
    QCoro::Task<> cancelReceipt(QString receiptId);
    QCoro::Task<> transformReceipt(QString customerId, QString receiptId);

    Q_INVOKABLE void startGetReceipts(bool reset);
    Q_INVOKABLE void startReprintReceipt(const QString &receiptId);
    Q_INVOKABLE void startCancelReceipt(const QString &receiptId);
    Q_INVOKABLE void startTransformReceipt(const QString &customerId, const QString &receiptId);

    Q_INVOKABLE void setSelectedDay(const QString &day) { setSelectedDayValue(day); }
    Q_INVOKABLE void setSelectedOrigins(const QList<int> &origins) { setSelectedOriginsValue(origins); }
    Q_INVOKABLE void setSelectedTypes(const QList<int> &types) { setSelectedTypesValue(types); }
    Q_INVOKABLE void setSelectedPayments(const QStringList &payments) { setSelectedPaymentsValue(payments); }
    Q_INVOKABLE void resetFilters();

    // A filter check box: the key is added when missing, else removed, and the whole list handed over.
    // Nothing is requested: the list changes only with SEARCH.
    Q_INVOKABLE void setSelectedOrigin(int origin);
    Q_INVOKABLE void setSelectedType(int type);
    Q_INVOKABLE void setSelectedPayment(const QString &paymentTypeId);
    // The check boxes of the filters, each {"label", "value"}: the initial data's order origins (labelled by
    // their key) and payment types (in the current language), and the ten receipt types; no origins or
    // payment types in the initial data give none.
    Q_INVOKABLE QVariantList originOptions() const;
    Q_INVOKABLE QVariantList typeOptions() const;
    Q_INVOKABLE QVariantList paymentOptions() const;
    // The day picker's locale, from the stored language ("el" when none is stored).
    Q_INVOKABLE QString pickerLocale() const;
    // Clears the refresh flag once the screen has started its reload.
    Q_INVOKABLE void setShouldRefesh() { setShouldRefeshValue(false); }

signals:
    void receiptsChanged();

private:
    void setReceipts(std::optional<std::vector<PastReceiptModel>> receipts);
    // The list, a reprint and a cancellation share `isLoading`: it stays up while any of them runs.
    void updateIsLoading();
    void postError();

    std::unique_ptr<ReceiptsService> m_service;
    PastReceiptListModel *m_receiptsModel = nullptr;
    std::optional<std::vector<PastReceiptModel>> m_receipts;
    // The list shown before the list request under way.
    std::optional<std::vector<PastReceiptModel>> m_shownReceipts;
    // Only the latest list request writes the list and ends the list's loading.
    quint64 m_listRequest = 0;
    bool m_listLoading = false;
    int m_actionsRunning = 0;
    int m_receiptLoads = 0;
};

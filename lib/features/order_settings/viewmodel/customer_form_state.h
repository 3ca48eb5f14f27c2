#pragma once
// What the create and edit customer views hold while open: the kind of customer, the values the form has
// collected, the fields in error after the last check, the invoice flag, the refused-save button and the VAT
// number typed for the lookup. The form's fields hand every change here; SAVE checks and saves through the
// order-actions store. Each view makes its own, so nothing of one view reaches the next.
//
//   CustomerFormState { id: form; receiptId: root.receiptId; Component.onCompleted: startCreate() }

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <QCoroTask>

#include "app_export.h"

class APP_EXPORT CustomerFormState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // "" while the kind is not chosen, then "individual" or "company".
    Q_PROPERTY(QString customerType READ customerType WRITE setCustomerType NOTIFY customerTypeChanged)
    Q_PROPERTY(QString receiptId READ receiptId WRITE setReceiptId NOTIFY receiptIdChanged)
    // The edit view: saves with the customer's id and takes no tax-authority reply.
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY editingChanged)
    Q_PROPERTY(QVariantMap values READ values NOTIFY valuesChanged)
    Q_PROPERTY(QStringList errors READ errors NOTIFY errorsChanged)
    Q_PROPERTY(bool hasInvoice READ hasInvoice WRITE setHasInvoice NOTIFY hasInvoiceChanged)
    Q_PROPERTY(bool userExists READ userExists WRITE setUserExists NOTIFY userExistsChanged)
    Q_PROPERTY(QString keyword READ keyword WRITE setKeyword NOTIFY keywordChanged)
    // A VAT number is nine digits: the lookup's arrow stands out from then on.
    Q_PROPERTY(bool keywordComplete READ keywordComplete NOTIFY keywordChanged)
    // The sections of the kind's form: {title, fields: [{id, label, type, isRequired}]}.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    Q_PROPERTY(QStringList countries READ countries CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // Goes up whenever values arrive from elsewhere than the fields (a tax-authority reply, a stored customer):
    // the fields read their text again.
    Q_PROPERTY(int formRevision READ formRevision NOTIFY formRevisionChanged)

public:
    explicit CustomerFormState(QObject *parent = nullptr);

    QString customerType() const { return m_customerType; }
    void setCustomerType(const QString &type);
    QString receiptId() const { return m_receiptId; }
    void setReceiptId(const QString &id);
    bool editing() const { return m_editing; }
    void setEditing(bool editing);
    QVariantMap values() const { return m_values; }
    QStringList errors() const { return m_errors; }
    bool hasInvoice() const { return m_hasInvoice; }
    void setHasInvoice(bool hasInvoice);
    bool userExists() const { return m_userExists; }
    void setUserExists(bool exists);
    QString keyword() const { return m_keyword; }
    void setKeyword(const QString &keyword);
    bool keywordComplete() const { return m_keyword.size() >= 9; }
    QVariantList sections() const;
    QStringList countries() const;
    QString title() const;
    int formRevision() const { return m_revision; }

    // The create view opens: no reply of an earlier view, and on the company form when a receipt is to become
    // an invoice.
    Q_INVOKABLE void startCreate();
    // The edit view opens on a stored customer (its JSON); returns false when it cannot be read.
    Q_INVOKABLE bool startEdit(const QVariantMap &customer);
    // One field's value. The VAT number is never typed: its changes are ignored.
    Q_INVOKABLE void setValue(const QString &key, const QString &value);
    // The text a field starts with.
    Q_INVOKABLE QString fieldText(const QString &id) const;
    Q_INVOKABLE QString initialCountry() const;
    // A kind tile: empty values, errors and lookup, then that kind.
    Q_INVOKABLE void chooseKind(const QString &kind);
    Q_INVOKABLE void resetForm();
    // Stores the fields still missing as `errors`; true when none is.
    Q_INVOKABLE bool check();
    Q_INVOKABLE void lookup();
    // SAVE: checks, then saves; ignored while a save runs.
    Q_INVOKABLE void save();

    // For C++ callers and tests: the save SAVE starts; true when the server saved the customer.
    QCoro::Task<bool> saveAndWait();

signals:
    void customerTypeChanged();
    void receiptIdChanged();
    void editingChanged();
    void valuesChanged();
    void errorsChanged();
    void hasInvoiceChanged();
    void userExistsChanged();
    void keywordChanged();
    void sectionsChanged();
    void titleChanged();
    void formRevisionChanged();
    // A save succeeded: the view's sheet closes.
    void closeRequested();

private:
    void enterAadeReply();
    void putInvoiceFlag();
    void bumpRevision();

    QString m_customerType;
    QString m_receiptId;
    bool m_editing = false;
    QVariantMap m_values;
    QStringList m_errors;
    bool m_hasInvoice = true;
    bool m_userExists = false;
    bool m_saving = false;
    QString m_keyword;
    int m_revision = 0;
};

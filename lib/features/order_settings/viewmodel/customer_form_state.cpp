/*
 * Keeps one customer form's values in a string-keyed map and announces each change to the view.
 * Values enter from three sides: single fields through setValue, a stored record through
 * startEdit, and a tax-authority reply that the store signals and enterAadeReply merges in. The
 * last two also raise the form revision, as a reset does, so that the fields read their text
 * again. Saving runs check first, then hands copies of the values to the store and waits for an
 * answer this object may not live to see. The invoice choice sits both in a member and in the map,
 * and putInvoiceFlag brings the map's entry in line.
 */
#include "customer_form_state.h"
#include "task_helpers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include "customer_form.h"
#include "customer_form_rules.h"
#include "lang.h"
#include "order_settings_viewmodel.h"
#include "service_locator.h"

namespace {
OrderSettingsViewModel *store() { return ServiceLocator::get<OrderSettingsViewModel>(); }

using task_helpers::detach;

const QString kAfm = QStringLiteral("afm");
const QString kHasInvoice = QStringLiteral("hasInvoice");
} // namespace

CustomerFormState::CustomerFormState(QObject *parent) : QObject(parent) {
    // The store may be absent; the form then still opens, but lookup and save do nothing.
    if (auto *s = store())
        connect(s, &OrderSettingsViewModel::aadeInfoChanged, this, &CustomerFormState::enterAadeReply);
    // Sections and title are worked out at each read and have no setter, so the signals of what
    // they depend on (kind, editing, language) are passed on as theirs.
    connect(this, &CustomerFormState::customerTypeChanged, this, &CustomerFormState::sectionsChanged);
    connect(this, &CustomerFormState::customerTypeChanged, this, &CustomerFormState::titleChanged);
    connect(this, &CustomerFormState::editingChanged, this, &CustomerFormState::titleChanged);
    connect(&Lang::instance(), &Lang::languageChanged, this, &CustomerFormState::sectionsChanged);
    connect(&Lang::instance(), &Lang::languageChanged, this, &CustomerFormState::titleChanged);
}

void CustomerFormState::setCustomerType(const QString &type) {
    if (type == m_customerType) return;
    m_customerType = type;
    // Comes before the signal, so that a listener reading the values already finds the flag that
    // fits the new kind.
    putInvoiceFlag();
    emit customerTypeChanged();
}

void CustomerFormState::setReceiptId(const QString &id) {
    if (id == m_receiptId) return;
    m_receiptId = id;
    emit receiptIdChanged();
}

void CustomerFormState::setEditing(bool editing) {
    if (editing == m_editing) return;
    m_editing = editing;
    emit editingChanged();
}

void CustomerFormState::setHasInvoice(bool hasInvoice) {
    if (hasInvoice != m_hasInvoice) {
        m_hasInvoice = hasInvoice;
        emit hasInvoiceChanged();
    }
    // Outside the guard on purpose: the map's entry is rewritten, and valuesChanged sent, even
    // when the member already held this value.
    putInvoiceFlag();
}

void CustomerFormState::setUserExists(bool exists) {
    if (exists == m_userExists) return;
    m_userExists = exists;
    emit userExistsChanged();
}

void CustomerFormState::setKeyword(const QString &keyword) {
    if (keyword == m_keyword) return;
    m_keyword = keyword;
    emit keywordChanged();
}

QVariantList CustomerFormState::sections() const {
    if (m_customerType.isEmpty()) return {};
    // Only the company kind is tested; a non-empty kind of another name gets the individual form.
    const CustomerFormModel form =
        m_customerType == customer_rules::kCompany ? companyFormData() : individualFormData();
    QVariantList out;
    for (const FormSectionModel &section : form.sections) {
        QVariantList fields;
        for (const FormChildModel &child : section.children)
            fields << QVariantMap{{QStringLiteral("id"), child.id},
                                  {QStringLiteral("label"), child.label},
                                  {QStringLiteral("type"), child.type},
                                  {QStringLiteral("isRequired"), child.isRequired}};
        out << QVariantMap{{QStringLiteral("title"), section.sectionTitle}, {QStringLiteral("fields"), fields}};
    }
    return out;
}

QStringList CustomerFormState::countries() const {
    QStringList names;
    for (const CountryModel &country : countryList()) names << country.name;
    return names;
}

QString CustomerFormState::title() const {
    const Lang &lang = Lang::instance();
    // With head H and kind K the title reads "H (K)"; with no kind chosen it is H and a trailing
    // blank.
    const QString kind = m_customerType.isEmpty() ? QString()
                         : m_customerType == customer_rules::kCompany ? lang.company()
                                                                      : lang.individual();
    const QString head = m_editing ? lang.customer_edit() : lang.action_customer_create();
    return kind.isEmpty() ? head + QLatin1Char(' ') : head + QStringLiteral(" (") + kind + QLatin1Char(')');
}

// Reads the receipt id to pick the kind, so receiptId must be set before this call.
void CustomerFormState::startCreate() {
    setEditing(false);
    setKeyword(QString());
    // Clearing makes the store signal a change, which runs enterAadeReply; it finds no reply and
    // leaves the values alone.
    if (auto *s = store()) s->clearAadeInfo();
    m_values.clear();
    m_errors.clear();
    setCustomerType(m_receiptId.isEmpty() ? QString() : customer_rules::kCompany);
    // setCustomerType returns early when the kind stays the same, and the map was just emptied;
    // without this call the invoice entry would then be missing.
    putInvoiceFlag();
    emit errorsChanged();
    bumpRevision();
}

// The map travels through JSON text because the model is read from the other JSON library's type.
// On false the form is already in editing mode, with its earlier values and errors untouched.
bool CustomerFormState::startEdit(const QVariantMap &customer) {
    setEditing(true);
    const QByteArray bytes = QJsonDocument(QJsonObject::fromVariantMap(customer)).toJson(QJsonDocument::Compact);
    // The last argument turns exceptions off: text that can't be parsed comes back as a discarded
    // value, tested on the next line.
    const auto json = nlohmann::json::parse(bytes.toStdString(), nullptr, false);
    const auto record = json.is_discarded() ? std::nullopt : CustomerModel::fromJson(json);
    if (!record) return false;
    m_values = customer_rules::customerFormValues(*record);
    m_errors.clear();
    // Set directly, since setHasInvoice would write the map's entry for the previous kind;
    // putInvoiceFlag follows once the record's kind is in place.
    m_hasInvoice = record->hasInvoice;
    emit hasInvoiceChanged();
    setCustomerType(record->isCompany ? customer_rules::kCompany : customer_rules::kIndividual);
    putInvoiceFlag();
    emit errorsChanged();
    bumpRevision();
    return true;
}

void CustomerFormState::setValue(const QString &key, const QString &value) {
    if (key == kAfm) return;
    // The contains test tells a key never written from one holding an equal value, so a first
    // empty text is still stored.
    if (m_values.value(key) == QVariant(value) && m_values.contains(key)) return;
    m_values.insert(key, value);
    emit valuesChanged();
}

QString CustomerFormState::fieldText(const QString &id) const {
    return customer_rules::formValue(m_values, id).value_or(QString());
}

QString CustomerFormState::initialCountry() const { return customer_rules::initialCountry(m_values); }

// The reset comes first. Going from no kind to company with the invoice flag on, the reset writes
// "false" and setCustomerType then writes "true".
void CustomerFormState::chooseKind(const QString &kind) {
    resetForm();
    setCustomerType(kind);
}

void CustomerFormState::resetForm() {
    m_values.clear();
    m_errors.clear();
    setKeyword(QString());
    if (auto *s = store()) s->clearAadeInfo();
    putInvoiceFlag();
    emit errorsChanged();
    bumpRevision();
}

bool CustomerFormState::check() {
    m_errors = customer_rules::missingFields(m_values, m_customerType);
    emit errorsChanged();
    return m_errors.isEmpty();
}

void CustomerFormState::lookup() {
    if (auto *s = store()) s->startGetDataFromAade(m_keyword);
}

void CustomerFormState::save() { detach(saveAndWait()); }

// The result is false without a request when a save is running, the store is absent or a required
// field is missing.
QCoro::Task<bool> CustomerFormState::saveAndWait() {
    QPointer<CustomerFormState> self(this);
    auto *s = store();
    if (m_saving || !s) co_return false;
    if (!check()) co_return false;
    m_saving = true;
    if (!m_editing) setUserExists(false);
    // Copies are taken before the wait, so typing during the save can't change what is sent.
    const QVariantMap values = m_values;
    const QString kind = m_customerType;
    // An edit passes no receipt id, so the store starts no receipt transform for it.
    const QString receiptId = m_editing ? QString() : m_receiptId;
    const bool update = m_editing;
    const bool saved = co_await s->createCustomer(values, kind, receiptId, update);
    // The view may have closed during the wait; from here members may be touched only if the
    // object still exists.
    if (!self) co_return saved;
    m_saving = false;
    // Both views close on success only, so a failure keeps what was typed; only the server's refusal says
    // the customer exists.
    if (saved)
        emit closeRequested();
    else if (!m_editing)
        setUserExists(s->customerSaveRefused());
    co_return saved;
}

void CustomerFormState::enterAadeReply() {
    auto *s = store();
    // The signal also fires when the reply is cleared, hence the test for a reply; without a kind
    // there is no form to fill.
    if (m_editing || !s || !s->aadeInfo() || m_customerType.isEmpty()) return;
    const QVariantMap reply = customer_rules::aadeFormValues(*s->aadeInfo(), m_customerType);
    // Overwrites only the keys the reply brings; other typed values stay.
    for (auto it = reply.constBegin(); it != reply.constEnd(); ++it) m_values.insert(it.key(), it.value());
    emit valuesChanged();
    bumpRevision();
}

void CustomerFormState::putInvoiceFlag() {
    // An individual gets "false" while m_hasInvoice keeps its value, so going back to company
    // brings the earlier choice back.
    const bool flag = m_customerType == customer_rules::kCompany && m_hasInvoice;
    m_values.insert(kHasInvoice, flag ? QStringLiteral("true") : QStringLiteral("false"));
    emit valuesChanged();
}

void CustomerFormState::bumpRevision() {
    ++m_revision;
    emit formRevisionChanged();
}

/*
 * Holds one receipt for a details panel and derives the panel's rows and permissions from it. The
 * id has to be set before load() is called, since setting it starts no request; load() runs a
 * coroutine that asks the store and passes a successful answer to setReceipt. Rows and flags are
 * computed at each read, so receiptChanged is what makes bindings read them again.
 */
#include "receipt_info_state.h"

#include <QPointer>
#include <QVariantMap>

#include "app_viewmodel.h"
#include "lang.h"
#include "logger.h"
#include "receipt_rules.h"
#include "receipts_viewmodel.h"

namespace {
QVariantList toVariant(const std::vector<receipt_rules::Row> &rows) {
    QVariantList out;
    for (const auto &row : rows) out.append(QVariantMap{{QStringLiteral("title"), row.title}, {QStringLiteral("text"), row.text}});
    return out;
}

// Both parameters are held by value because the coroutine can outlive the call that started it.
// The QPointer turns null if the panel is destroyed during the wait, which the check after
// co_await relies on.
QCoro::Task<> loadInto(QPointer<ReceiptInfoState> state, QString receiptId) {
    auto *store = ServiceLocator::get<ReceiptsViewModel>();
    if (!store) co_return;
    auto details = co_await store->getReceiptById(receiptId);
    // A failed load keeps the receipt shown (the store has said it failed).
    if (state && details) state->setReceipt(std::move(details));
}
} // namespace

ReceiptInfoState::ReceiptInfoState(QObject *parent) : QObject(parent), m_lines(new OrderLineListModel(this)) {
    // Row titles are taken from the current language at read time, so a language switch only has
    // to announce the receipt as changed.
    connect(&Lang::instance(), &Lang::languageChanged, this, &ReceiptInfoState::receiptChanged);
}

void ReceiptInfoState::setReceiptId(const QString &id) {
    if (id == m_receiptId) return;
    m_receiptId = id;
    emit receiptIdChanged();
}

QString ReceiptInfoState::id() const { return m_receipt ? m_receipt->id.value_or(QString()) : QString(); }

QString ReceiptInfoState::receiptNumber() const {
    return m_receipt && m_receipt->receiptNumber ? QString::number(*m_receipt->receiptNumber) : QString();
}

QVariantList ReceiptInfoState::infoRows() const {
    if (!m_receipt) return {};
    auto *app = ServiceLocator::get<AppViewModel>();
    const auto origins = app && app->initialData() ? app->initialData()->orderOrigins : std::nullopt;
    const QString code = app && app->defaultLanguage() ? app->defaultLanguage()->code.value_or(QString()) : QString();
    return toVariant(receipt_rules::infoRows(*m_receipt, origins, code));
}

QVariantList ReceiptInfoState::customerRows() const {
    return m_receipt ? toVariant(receipt_rules::customerRows(*m_receipt)) : QVariantList{};
}

bool ReceiptInfoState::canAlter() const {
    return m_receipt && receipt_rules::actionsFor(m_receipt->receiptType, m_receipt->canceled).alter;
}

bool ReceiptInfoState::canCancel() const {
    return m_receipt && receipt_rules::actionsFor(m_receipt->receiptType, m_receipt->canceled).cancel;
}

void ReceiptInfoState::load() {
    // Dropping the returned task does not cancel it: a QCoro task starts at once and runs on
    // detached.
    auto started = loadInto(QPointer<ReceiptInfoState>(this), m_receiptId);
}

void ReceiptInfoState::setReceipt(std::optional<ReceiptDetailsModel> receipt) {
    m_receipt = std::move(receipt);
    std::vector<OrderProductModelPtr> lines;
    if (m_receipt && m_receipt->order && m_receipt->order->orderProducts) lines = *m_receipt->order->orderProducts;
    // Runs with an empty list too, so a receipt without an order leaves none of the previous lines
    // behind.
    m_lines->setLines(lines);
    if (m_receipt) qCDebug(lcApp).noquote() << "receipt" << QString::fromStdString(m_receipt->toJson().dump());
    emit receiptChanged();
}

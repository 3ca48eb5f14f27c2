/*
 * Keeps one entry per cart id with the content, its price and whether a question is out. ask()
 * opens an entry; answer() fills it and signals, or erases it on failure.
 */
#include "line_price_memo.h"

LinePriceMemo *LinePriceMemo::of(QObject *list) {
    if (!list) return nullptr;
    if (auto *memo = list->findChild<LinePriceMemo *>(QString(), Qt::FindDirectChildrenOnly)) return memo;
    return new LinePriceMemo(list);
}

std::optional<double> LinePriceMemo::price(const QString &cartId, const QByteArray &content) const {
    const auto it = m_lines.constFind(cartId);
    if (it == m_lines.constEnd() || it->content != content) return std::nullopt;
    return it->price;
}

bool LinePriceMemo::asking(const QString &cartId, const QByteArray &content) const {
    const auto it = m_lines.constFind(cartId);
    return it != m_lines.constEnd() && it->content == content && it->asking;
}

void LinePriceMemo::ask(const QString &cartId, const QByteArray &content) {
    // A new id at 4096 entries empties the whole table first; asking again for a known id only
    // replaces its entry.
    if (m_lines.size() >= kMaxLines && !m_lines.contains(cartId)) m_lines.clear();
    m_lines.insert(cartId, Entry{content, std::nullopt, true});
}

void LinePriceMemo::answer(const QString &cartId, const QByteArray &content, std::optional<double> price) {
    const auto it = m_lines.find(cartId);
    // An answer for content the line no longer has is dropped.
    if (it == m_lines.end() || it->content != content) return;
    if (!price) {
        m_lines.erase(it);
        return;
    }
    // Stored before the signal, so a slot that calls price() already finds it.
    it->price = price;
    it->asking = false;
    emit answered(cartId, content, *price);
}

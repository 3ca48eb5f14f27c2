#pragma once
// The order lines are added in: the one a waiter tapped. A new line is priced by the server before it joins
// its order, and prices of overlapping adds may come back in any order; the line whose price comes back
// first must not go before one tapped earlier.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "order_product_model.h"

class TapOrder {
public:
    // A line whose price is about to be asked for.
    void begin(const OrderProductModelPtr &line) {
        m_tapped.emplace_back(line, ++m_count);
        ++m_pending;
    }

    // Puts the line among `lines` after every line tapped before it; lines that were never pending are
    // older than all pending ones.
    void insert(std::vector<OrderProductModelPtr> &lines, const OrderProductModelPtr &line) const {
        const auto mine = tapOf(line.get());
        const auto later = std::find_if(lines.begin(), lines.end(),
                                        [&](const OrderProductModelPtr &l) { return tapOf(l.get()) > mine; });
        lines.insert(later, line);
    }

    // The line's price has come back and the line has been placed. The taps are forgotten once no price
    // is awaited any more: every line that was pending is in its place by then.
    void end() {
        if (m_pending > 0 && --m_pending == 0) m_tapped.clear();
    }

private:
    unsigned long long tapOf(const OrderProductModel *line) const {
        for (const auto &[tapped, count] : m_tapped)
            if (const auto alive = tapped.lock(); alive && alive.get() == line) return count;
        return 0;
    }

    std::vector<std::pair<std::weak_ptr<OrderProductModel>, unsigned long long>> m_tapped;
    unsigned long long m_count = 0;
    int m_pending = 0;
};

#pragma once
// The line prices the rows of one order list were given, one per line for its priced content
// (order_line::pricedContent). A row made again for a line whose content did not change (scrolled back into
// view, the list rebuilt) takes the remembered price instead of asking the server; a row that appears while
// the same question is on its way waits for that answer.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

#include "app_export.h"

class APP_EXPORT LinePriceMemo : public QObject {
    Q_OBJECT

public:
    explicit LinePriceMemo(QObject *parent = nullptr) : QObject(parent) {}

    // The memo of a list's rows, made as the list's child at first use.
    static LinePriceMemo *of(QObject *list);

    // The price remembered for the line's current content, if any.
    std::optional<double> price(const QString &cartId, const QByteArray &content) const;
    // Whether the question for this content is on its way.
    bool asking(const QString &cartId, const QByteArray &content) const;
    // A question for the content is sent; it replaces whatever was remembered for the line.
    void ask(const QString &cartId, const QByteArray &content);
    // Its answer; no answer (a failed request) leaves nothing remembered, so the next row asks again.
    void answer(const QString &cartId, const QByteArray &content, std::optional<double> price);

signals:
    // An answer for the line's content arrived and is remembered.
    void answered(const QString &cartId, const QByteArray &content, double price);

private:
    struct Entry {
        QByteArray content;
        std::optional<double> price;
        bool asking = false;
    };
    // Lines of earlier orders are dropped now and then; a day's orders stay far below this.
    static constexpr qsizetype kMaxLines = 4096;
    QHash<QString, Entry> m_lines;
};

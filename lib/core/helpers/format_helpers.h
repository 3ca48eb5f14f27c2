#pragma once
// Turning server values into what screens show: money, weights, percentages, dates, elapsed times,
// colours, Greek capitals, texts of the current language, sizes, line-status colours and paid amounts.

#include <QColor>
#include <QDateTime>
#include <QString>
#include <optional>

#include <vector>

#include "app_export.h"
#include "initial_data_model.h"
#include "language_list_model.h"
#include "order_model.h"
#include "order_product_model.h"
#include "product_category_model.h"
#include "text_model.h"

namespace string_helper {

// Euro amount with two decimals in the number conventions of the current language (QLocale()),
// spaces removed: €1,234.50 in English, 1.234,50€ in Greek and Spanish.
APP_EXPORT QString formatCurrency(double amount);
APP_EXPORT QString formatCurrencyNoDecimals(double amount);
// The same in an explicit locale; the two above pass QLocale().
APP_EXPORT QString formatCurrencyIn(double amount, int decimals, const QLocale &locale);

// Three decimals, no grouping, with the current language's decimal mark (weights: 0.250 in English, 0,250
// in Greek and Spanish).
APP_EXPORT QString formatNumber(double value);

// "24%" stays; "0.24" becomes "24.0%".
APP_EXPORT QString makePercentage(const QString &text);

// format: "dayMonthTime", "dayNameMonthTime", "fullDate", "dayOnly", anything else the time alone.
// An empty localeCode uses the current language. "" when isoText is not a date-time.
APP_EXPORT QString formatDate(const QString &isoText, const QString &format, const QString &localeCode);

// Elapsed time as "HH:mm" (hours modulo 24), with "Nd - " before it when withDays and a whole day passed.
APP_EXPORT QString getTimeDifference(const QDateTime &now, const QDateTime &since, bool withDays);

// "#F9A216", "F9A216" and "80F9A216" (alpha first). A text that is not hexadecimal gives opaque black.
APP_EXPORT QColor colorFromHex(const QString &text);
// Whether text on this colour should be white rather than black: whichever contrasts more.
APP_EXPORT bool isDark(const QString &text);
APP_EXPORT bool isBackgroundDark(const QString &text);
APP_EXPORT bool isDarkColor(const QColor &color);

// Greek accents and final sigma replaced, then upper case.
APP_EXPORT QString sanitizeUppercase(const QString &text);

// A message with its CR LF and lone CR breaks as line feeds: a label breaks its line only at a line feed, and
// some translated texts break with a lone CR.
APP_EXPORT QString lineBreaks(const QString &text);

// The current language id: the machine's chosen language when it has a decimal id, else the "Language"
// setting of the first branch-settings group of the initial data; 0 when neither is known.
APP_EXPORT qint64 getLangId(const std::optional<LanguageListModel> &defaultLanguage,
                            const std::optional<InitialDataModel> &initialData);

// The entry in language langId, else the first; nothing for an empty list.
APP_EXPORT std::optional<TextModel> getText(const std::vector<TextModel> &texts, qint64 langId);
APP_EXPORT std::optional<TextModel> getText(const std::optional<std::vector<TextModel>> &texts, qint64 langId);
// The text of the entry in language langId, else of the first; "" for an empty list or an entry without text.
APP_EXPORT QString getLangText(const std::vector<LanguageTextModel> &texts, qint64 langId);
APP_EXPORT QString getLangText(const std::optional<std::vector<LanguageTextModel>> &texts, qint64 langId);

// The label of a plate-order number among the initial data's plate orders; "" when none matches.
APP_EXPORT QString getPlateOrder(qint64 plateOrder, const std::optional<InitialDataModel> &initialData, qint64 langId);

// The size text of an order line: with a weight above 0, the weight with three decimals and the size's
// abbreviation ("0.250 KG"); otherwise the size's name. "" when no size has that id.
APP_EXPORT QString getProductSize(const std::optional<std::vector<SizeModel>> &sizes, const QString &productSizeId,
                                  std::optional<double> weight);
APP_EXPORT QString getProductSize(const CatalogueProductModel &product, const QString &productSizeId,
                                  std::optional<double> weight);

// The sum of the payments that are not cancelled.
APP_EXPORT double calculatePaid(const std::vector<PaymentHistoryModel> &payments);

// The colour of an order line's status.
APP_EXPORT QColor productStatusColor(int status);

// The code the application reset asks for; changes with the month and the hour.
APP_EXPORT int resetCode();
APP_EXPORT int resetCodeAt(const QDateTime &localTime);

} // namespace string_helper

/*
 * Keeps the typed server address in lower case and turns it into the address to check, with "demo"
 * standing for the built-in one.
 */
#include "api_url_page_form.h"

#include "api_url_form.h"

ApiUrlPageForm::ApiUrlPageForm(QObject *parent) : QObject(parent) {}

QStringList ApiUrlPageForm::suggestions() const { return {QStringLiteral("DEMO"), api_urls::builtInApiUrl()}; }

void ApiUrlPageForm::setText(const QString &text) {
    const QString lower = text.toLower();
    // Compared after lowering, so a change of case alone sends no signal.
    if (m_apiAddress == lower) return;
    m_apiAddress = lower;
    emit apiAddressChanged();
}

QStringList ApiUrlPageForm::matchingSuggestions(const QString &text) const {
    // Every string contains "", so an empty field would otherwise list all suggestions.
    if (text.isEmpty()) return {};
    QStringList out;
    for (const QString &s : suggestions())
        if (s.contains(text, Qt::CaseInsensitive)) out << s;
    return out;
}

QString ApiUrlPageForm::addressToCheck() const {
    if (m_apiAddress.isEmpty()) return QLatin1String("");
    if (m_apiAddress == QLatin1String("demo")) return api_urls::builtInApiUrl();
    return m_apiAddress;
}

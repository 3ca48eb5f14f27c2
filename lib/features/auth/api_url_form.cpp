/*
 * Splits the build's semicolon-separated address list and keeps what the address form submits. The
 * first entry is the default selection, and the second, if there is one, fills the typed field.
 * The typed text is submitted only while the selection is "new".
 */
#include "api_url_form.h"

#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#ifndef PELMORA_BUILTIN_API_URLS
#define PELMORA_BUILTIN_API_URLS ""
#endif

namespace api_urls {
namespace {
QStringList configured() {
    // Empty parts are dropped, so "a;;b" gives two entries and urls.at(1) is "b".
    return QString::fromUtf8(PELMORA_BUILTIN_API_URLS).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}
} // namespace

QString builtInApiUrl() {
    const QStringList urls = configured();
    return urls.isEmpty() ? QStringLiteral("http://127.0.0.1:8080") : urls.first().trimmed();
}

QString localApiUrl() {
    // A build that names a single address offers it in the field too.
    const QStringList urls = configured();
    return urls.size() > 1 ? urls.at(1).trimmed() : builtInApiUrl();
}

QString hostOf(const QString &address) {
    const QUrl url(address);
    return url.host().isEmpty() ? address : url.host();
}
} // namespace api_urls

ApiUrlForm::ApiUrlForm(QObject *parent)
    : QObject(parent), m_selectedValue(api_urls::builtInApiUrl()), m_newValue(api_urls::localApiUrl()) {}

void ApiUrlForm::setSelectedValue(const QString &value) {
    if (m_selectedValue == value) return;
    m_selectedValue = value;
    // isNew is computed from this value and shares the signal, so the typed field appears or hides
    // with it.
    emit selectedValueChanged();
}

void ApiUrlForm::setNewValue(const QString &value) {
    if (m_newValue == value) return;
    m_newValue = value;
    emit newValueChanged();
}

QVariantList ApiUrlForm::dropdownItems() const {
    const QString builtIn = api_urls::builtInApiUrl();
    return {
        QVariantMap{{QStringLiteral("value"), builtIn}, {QStringLiteral("host"), api_urls::hostOf(builtIn)}},
        QVariantMap{{QStringLiteral("value"), QStringLiteral("new")}, {QStringLiteral("host"), QString()}},
    };
}

QString ApiUrlForm::submittedAddress() const { return isNew() ? m_newValue : m_selectedValue; }

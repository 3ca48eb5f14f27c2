/*
 * Turns typing and suggestion taps into the entered tag list, using editor_rules for splitting,
 * normalising and validating. textEdited and submitted hand a candidate to enter, which validates
 * and appends it, and both return the text the input shows next; pickSuggestion appends directly.
 * readOnly is computed from the list and holdsSeveral, so tagsChanged announces changes to either.
 */
#include "tags_field_state.h"

#include "editor_rules.h"
#include "service_locator.h"
#include "table_category_viewmodel.h"

TagsFieldState::TagsFieldState(QObject *parent) : QObject(parent) {
    if (auto *tables = ServiceLocator::get<TableCategoryViewModel>())
        connect(tables, &TableCategoryViewModel::tableTagsChanged, this, &TagsFieldState::suggestionsChanged);
}

void TagsFieldState::setTagText(const QString &text) {
    // The first call always passes, even with "", so that m_initialised is set; later calls change
    // tagText but leave m_tags alone.
    if (m_initialised && text == m_tagText) return;
    m_tagText = text;
    emit tagTextChanged();
    if (m_initialised) return;
    m_initialised = true;
    m_tags = text.isEmpty() ? QStringList{} : QStringList{text};
    emit tagsChanged();
}

void TagsFieldState::setHoldsSeveral(bool value) {
    if (value == m_holdsSeveral) return;
    m_holdsSeveral = value;
    emit tagsChanged();
}

QStringList TagsFieldState::suggestions() const {
    auto *tables = ServiceLocator::get<TableCategoryViewModel>();
    if (!tables || !tables->tableTags()) return {};
    return editor_rules::distinctTags(*tables->tableTags());
}

void TagsFieldState::setMessage(const QString &message) {
    if (message == m_message) return;
    m_message = message;
    emit messageChanged();
}

void TagsFieldState::enter(const QString &candidate) {
    const QString message = editor_rules::validateTag(candidate, m_tags);
    // Set before the early return, so an accepted tag clears the previous error.
    setMessage(message);
    if (!message.isEmpty()) return;
    m_tags << candidate.trimmed();
    emit tagsChanged();
}

QString TagsFieldState::textEdited(const QString &text) {
    if (readOnly()) return QString();
    const auto typed = editor_rules::tagBeforeSeparator(text);
    if (!typed) return text;
    // "ab.c" enters "AB" and drops "c"; a lone "." gives an empty candidate and clears the input
    // without a message.
    const QString candidate = editor_rules::normaliseTypedTag(*typed);
    if (!candidate.isEmpty()) enter(candidate);
    return QString();
}

QString TagsFieldState::submitted(const QString &text) {
    if (readOnly()) return QString();
    const QString candidate = editor_rules::normaliseTypedTag(text);
    if (candidate.isEmpty()) return text;
    enter(candidate);
    return QString();
}

void TagsFieldState::removeTag(int index) {
    if (index < 0 || index >= m_tags.size()) return;
    m_tags.removeAt(index);
    emit tagsChanged();
}

void TagsFieldState::pickSuggestion(const QString &tag) {
    // The comparison is case-sensitive and suggestions are not capitalised, so "vip" can stand
    // beside "VIP".
    if (readOnly() || m_tags.contains(tag)) return;
    m_tags << tag;
    emit tagsChanged();
}

QVariant TagsFieldState::saveValue(const QString &typedText) const {
    if (!m_tags.isEmpty()) return m_tags.first();
    const QString trimmed = typedText.trimmed();
    if (!trimmed.isEmpty()) return trimmed;
    return {};
}

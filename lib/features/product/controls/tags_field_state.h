#pragma once
// The state of the tags field: the entered tag chips, the validator's message, the table's tags offered as
// suggestions, and what SAVE stores. The editor's field keeps one tag (the input is read-only while a tag is
// entered); the bulk tag dialog's field holds several.

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include "app_export.h"

class APP_EXPORT TagsFieldState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The line's tag when the field opens ("" for none); taken once, the field keeps its own list after.
    Q_PROPERTY(QString tagText READ tagText WRITE setTagText NOTIFY tagTextChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY tagsChanged)
    // Several tags may be entered: the input stays writable and a suggestion adds another chip.
    Q_PROPERTY(bool holdsSeveral READ holdsSeveral WRITE setHoldsSeveral NOTIFY tagsChanged)
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY tagsChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    // The selected table's tags, each once, in their order.
    Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY suggestionsChanged)

public:
    explicit TagsFieldState(QObject *parent = nullptr);

    QString tagText() const { return m_tagText; }
    void setTagText(const QString &text);
    QStringList tags() const { return m_tags; }
    bool holdsSeveral() const { return m_holdsSeveral; }
    void setHoldsSeveral(bool value);
    bool readOnly() const { return !m_holdsSeveral && !m_tags.isEmpty(); }
    QString message() const { return m_message; }
    QStringList suggestions() const;

    // The text the input shows after the user changed it to `text`: a "." or "," ends the tag typed before
    // it (trimmed, in capitals, validated) and clears the input.
    Q_INVOKABLE QString textEdited(const QString &text);
    // Enter: the same for the whole text.
    Q_INVOKABLE QString submitted(const QString &text);
    Q_INVOKABLE void removeTag(int index);
    // A suggestion goes in as it stands, while no tag is entered (or, holding several, while it is not entered).
    Q_INVOKABLE void pickSuggestion(const QString &tag);
    // What SAVE stores: the first entered tag, else the typed text trimmed (as typed); undefined for nothing.
    Q_INVOKABLE QVariant saveValue(const QString &typedText) const;

signals:
    void tagTextChanged();
    void tagsChanged();
    void messageChanged();
    void suggestionsChanged();

private:
    void enter(const QString &candidate);
    void setMessage(const QString &message);

    QString m_tagText;
    bool m_initialised = false;
    bool m_holdsSeveral = false;
    QStringList m_tags;
    QString m_message;
};

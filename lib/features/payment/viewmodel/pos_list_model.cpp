/*
 * Maps each terminal record to the values that QML reads by role name, with defaults where a field
 * is absent.
 */
#include "pos_list_model.h"

PosListModel::PosListModel(QObject *parent) : RecordListModel(parent) {
    using P = const PosModel &;
    // A missing terminalId stays an invalid QVariant, undefined in QML; a missing id counts as the
    // placeholder.
    setRoles({{IdRole, "id", [](P p) -> QVariant { return p.id.value_or(QString()); }},
              {FriendlyTextRole, "friendlyText", [](P p) -> QVariant { return p.friendlyText.value_or(QString()); }},
              {TerminalIdRole, "terminalId", [](P p) { return p.terminalId ? QVariant(*p.terminalId) : QVariant(); }},
              {IsAvailableRole, "isAvailable", [](P p) -> QVariant { return p.isAvailable.value_or(false); }},
              {IsPlaceholderRole, "isPlaceholder", [](P p) -> QVariant { return p.id.value_or(QString()).isEmpty(); }}},
             FriendlyTextRole);
}

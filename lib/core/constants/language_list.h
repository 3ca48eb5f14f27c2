#pragma once
// Languages by their two-letter codes with English and own names, in code order. Screens show a
// language of the server, which sends only codes, by its own name.

#include <QList>

#include "app_export.h"
#include "language_list_model.h"

APP_EXPORT const QList<LanguageListModel> &languageList();

#include "order_settings_viewmodel.h"

OrderSettingsViewModel::OrderSettingsViewModel(QObject *parent) : QObject(parent) {}

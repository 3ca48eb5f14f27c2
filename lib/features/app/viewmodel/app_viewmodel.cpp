#include "app_viewmodel.h"

AppViewModel::AppViewModel(QObject *parent) : QObject(parent) {}

#include "receipts_viewmodel.h"

ReceiptsViewModel::ReceiptsViewModel(QObject *parent) : QObject(parent) {}

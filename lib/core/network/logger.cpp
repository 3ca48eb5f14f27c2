/*
 * Defines the logging categories that logger.h declares, each exactly once for the program.
 */
#include "logger.h"

Q_LOGGING_CATEGORY(lcApi, "pelmora.api")
Q_LOGGING_CATEGORY(lcApp, "pelmora.app")
Q_LOGGING_CATEGORY(lcOrder, "pelmora.order")
Q_LOGGING_CATEGORY(lcPayment, "pelmora.payment")

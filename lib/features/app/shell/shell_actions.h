#pragma once
// What the main screen's controls do to the stores: menu entries, the unsent-lines confirmation's
// CONTINUE, the narrow app bar's Back, breadcrumb buttons, the takeaway cards and signing out. Each action
// asks the stores itself; when the switch must wait for the user's word it returns
// {confirm: true, changeMode, index} and changes nothing, and the screen opens `ConfirmNavigate` with those.
// Asynchronous store actions are started, never awaited.

#include <QObject>
#include <QQmlEngine>
#include <QVariant>
#include <QVariantMap>

#include "app_export.h"

class APP_EXPORT ShellActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A page entry of the top navigation or the navigation drawer.
    Q_INVOKABLE QVariantMap chooseNavEntry(int id);
    // CONTINUE: drops the selected table's unsent lines, then performs the switch that was asked for.
    Q_INVOKABLE void confirmContinue(const QString &changeMode, const QVariant &index);

    // The narrow app bar's Back on the main screen, by the rule the bar chose ("takeawayBack",
    // "dineInBack" or "categoryBack").
    Q_INVOKABLE QVariantMap back(const QString &action);

    // A breadcrumb button by its kind ("takeaway", "productCategory", "dineIn", "tableCategory", "table").
    Q_INVOKABLE QVariantMap crumbPressed(const QString &kind);
    // The more button of a table: records the caller of the order actions.
    Q_INVOKABLE void openOrderActions();
    // The on-hold card: reloads the held takeaway orders.
    Q_INVOKABLE void reloadOnHold();
    // " OK " of the new-order question: drops the current takeaway order.
    Q_INVOKABLE void dropCurrentTakeawayOrder();

    // Signing out from a drawer: to page 0, sign out, drop the takeaway orders and the cart.
    Q_INVOKABLE void signOut();
    Q_INVOKABLE bool signOutAsks() const;

    // The settings drawer's theme buttons and language menu.
    Q_INVOKABLE void themeButton(bool darkButton);
    Q_INVOKABLE void chooseLanguage(const QVariant &value);

    static QVariantMap confirmRequest(const QString &changeMode, const QVariant &index = QVariant());
};

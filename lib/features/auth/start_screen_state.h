#pragma once
// What the start screen shows for the sign-in state held by AppViewModel: the loader, the logo alone, the
// preparing step, the address form or the PIN view, and whether a sign-in error text is set (a null text
// is none; "" is an empty error band).

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>

#include "app_export.h"

class AppViewModel;

class APP_EXPORT StartScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int body READ body NOTIFY bodyChanged)
    Q_PROPERTY(bool hasAuthError READ hasAuthError NOTIFY hasAuthErrorChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    enum Body {
        Loader,       // the initial data load after a sign-in: a loader alone
        LogoOnly,     // no step yet, or the address step while the store is loading
        Initializing, // logo, title, "Initialize app" and a loader
        AddressForm,  // the server-address form
        PinView,      // the title and the PIN view
    };
    Q_ENUM(Body)

    explicit StartScreenState(QObject *parent = nullptr);

    int body() const;
    bool hasAuthError() const;
    QString title() const;

    // The three step conditions, tested in order after the loader.
    static Body bodyFor(bool initializeStarted, int step, int stepMessage, bool appIsLoading);
    // "PELMORA MOBILE" on a narrow window, "PELMORA" otherwise.
    static QString titleFor(bool isMobile);

signals:
    void bodyChanged();
    void hasAuthErrorChanged();
    void titleChanged();

private:
    QPointer<AppViewModel> m_app;
};

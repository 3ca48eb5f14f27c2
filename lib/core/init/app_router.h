#pragma once
// The router of the top-level screens: the route table, the route arguments and their text forms, the guard
// of the main screen's child routes, and the page stack that the QML StackView (AppRouter.qml) shows.
// Stores ask for navigation through their signals; the router is the only place that changes the stack.

#include <QJSValue>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <optional>
#include <vector>

#include "app_export.h"

struct APP_EXPORT AuthViewArgs {
    std::optional<QString> key{};
    std::optional<QString> loginType{};

    QString toString() const;
};

struct APP_EXPORT ProductViewArgs {
    std::optional<QString> key{};
    QString id{};
    QString mode{}; // "view" or "edit"
    std::optional<QString> cartId{};

    QString toString() const;
};

struct APP_EXPORT RouteArgs {
    std::optional<AuthViewArgs> auth{};
    std::optional<ProductViewArgs> product{};
};

// A typed navigation target: a page name with its arguments, no path or query parameters.
struct APP_EXPORT PageRoute {
    QString pageName{};
    RouteArgs args{};
    QVariantMap pathParams{};
    QVariantMap queryParams{};
    QString fragment{};
};

APP_EXPORT PageRoute AuthViewRoute(AuthViewArgs args);
APP_EXPORT PageRoute ProductViewRoute(QString id, QString mode, std::optional<QString> cartId = std::nullopt);

struct APP_EXPORT RouteEntry {
    QString path{};     // full path ("/app/order" for a child route)
    QString pageName{};
    bool guarded = false;
    // Pages that share a name are told apart by their path ("ordersettings/move").
    bool keyedByPath = false;
    std::vector<RouteEntry> children{};
};

// What the stack shows for one entry: the page, its screen and the properties the screen is built with.
struct APP_EXPORT BuiltPage {
    QString pageName{};
    QString path{};
    RouteArgs args{};
    QUrl url{};
    QVariantMap properties{};
};

class AppRouter;

class APP_EXPORT AuthGuard {
public:
    // Lets the navigation continue (true) while AuthViewModel.isAuth holds; otherwise redirects it to the
    // sign-in page with loginType "login" and returns false.
    static bool onNavigation(const PageRoute &target, AppRouter &router);
};

class APP_EXPORT AppRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList stack READ stackPageNames NOTIFY stackChanged)
    Q_PROPERTY(QString currentPage READ currentPage NOTIFY stackChanged)

public:
    // Without a default argument: Qt 6.4 would build a second router for QML instead of calling create().
    explicit AppRouter(QObject *parent);

    // The one router of the process, made at first use; it listens to the stores' navigation requests.
    static AppRouter &instance();
    static AppRouter *create(QQmlEngine *, QJSEngine *);

    const std::vector<RouteEntry> &routes() const { return m_routes; }

    // Navigation by path ("/", "/app", "/app/order") or by typed route. Returns false for an unknown path or
    // when the guard redirected.
    Q_INVOKABLE bool push(const QString &path);
    bool push(const PageRoute &route);
    Q_INVOKABLE void pushAuthView(const QString &loginType);
    Q_INVOKABLE void pushProductView(const QString &id, const QString &mode, const QString &cartId = QString());
    // Back from the top screen; the last one stays.
    Q_INVOKABLE void pop();
    // Sign-out and reset: the stack becomes a single start screen.
    Q_INVOKABLE void resetToStart();

    const std::vector<BuiltPage> &stack() const { return m_stack; }
    QStringList stackPageNames() const;
    // The stack for the view that shows it: [{url, properties}], bottom first.
    Q_INVOKABLE QVariantList pages() const;
    QString currentPage() const;

    // The screen of a page name; a placeholder while a screen does not exist yet.
    static QUrl pageUrl(const QString &pageName);
    static BuiltPage build(const QString &pageName, const QString &path, const RouteArgs &args);

    // Calls `callback` once the window has shown its first frame (at once when it already has, or when no
    // frame comes within a moment, as for a window never exposed). The start screen is built after it, so
    // the window shows without waiting for the screen.
    Q_INVOKABLE void afterFirstFrame(QObject *window, const QJSValue &callback);

    // Starts the stack with the initial route "/" (done on first use; tests call it to start over).
    Q_INVOKABLE void reset();

signals:
    void stackChanged();
    // For the StackView: a page pushed, the top popped, or the whole stack replaced by one page.
    void pushed(const QUrl &url, const QVariantMap &properties);
    void popped();
    void replacedAll(const QUrl &url, const QVariantMap &properties);

private:
    const RouteEntry *find(const QString &path) const;
    void pushBuilt(BuiltPage page);

    std::vector<RouteEntry> m_routes;
    std::vector<BuiltPage> m_stack;
};

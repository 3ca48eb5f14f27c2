/*
 * Holds the route table and the stack of built pages, and tells the view of changes through
 * signals. A path is looked up, passes the guard if its entry is guarded, then is built and
 * pushed; a typed route is matched by page name and skips the guard. The stack is changed before a
 * signal goes out, so a slot that reads it sees the new state. The stores must be registered
 * before the first call of instance(), which connects to them just once.
 */
#include "app_router.h"

#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <memory>
#include <utility>

#include <QFile>

#include "app_viewmodel.h"
#include "auth_viewmodel.h"
#include "service_locator.h"

namespace {
// An unset value prints as "null", while a set but empty one prints as nothing.
QString orNull(const std::optional<QString> &text) { return text ? *text : QStringLiteral("null"); }

RouteEntry route(const QString &path, const QString &page, bool guarded = false, bool keyedByPath = false) {
    return RouteEntry{.path = path, .pageName = page, .guarded = guarded, .keyedByPath = keyedByPath, .children = {}};
}

// The screen file of each page name; pages whose screens are missing show a placeholder.
QString screenFile(const QString &pageName) { return QStringLiteral(":/App/") + pageName + QStringLiteral(".qml"); }
} // namespace

QString AuthViewArgs::toString() const {
    return QStringLiteral("AuthViewArgs{key: ") + orNull(key) + QStringLiteral(", loginType: ") + orNull(loginType) +
           QStringLiteral("}");
}

QString ProductViewArgs::toString() const {
    return QStringLiteral("ProductViewArgs{key: ") + orNull(key) + QStringLiteral(", id: ") + id +
           QStringLiteral(", mode: ") + mode + QStringLiteral(", cartId: ") + orNull(cartId) + QStringLiteral("}");
}

PageRoute AuthViewRoute(AuthViewArgs args) {
    PageRoute r;
    r.pageName = QStringLiteral("AuthView");
    r.args.auth = std::move(args);
    return r;
}

PageRoute ProductViewRoute(QString id, QString mode, std::optional<QString> cartId) {
    PageRoute r;
    r.pageName = QStringLiteral("ProductView");
    r.args.product = ProductViewArgs{.key = std::nullopt, .id = std::move(id), .mode = std::move(mode), .cartId = std::move(cartId)};
    return r;
}

// A missing AuthViewModel counts as signed out. The redirect uses the typed push, which asks no
// guard, so it cannot come back here. The refused target is not kept: after sign-in the caller has
// to navigate again.
bool AuthGuard::onNavigation(const PageRoute &, AppRouter &router) {
    auto *auth = ServiceLocator::get<AuthViewModel>();
    if (auth && auth->isAuth()) return true;
    router.push(AuthViewRoute(AuthViewArgs{.key = std::nullopt, .loginType = QStringLiteral("login")}));
    return false;
}

AppRouter::AppRouter(QObject *parent) : QObject(parent) {
    // The children must be filled in before the table below is set, as it takes a copy of this
    // entry. They carry full paths because find() compares whole strings and joins nothing.
    RouteEntry app = route(QStringLiteral("/app"), QStringLiteral("AppView"));
    const QString base = QStringLiteral("/app/");
    app.children = {
        route(base + QStringLiteral("productcategories"), QStringLiteral("ProductCategoriesView"), true),
        route(base + QStringLiteral("tablecategories"), QStringLiteral("TableCategoriesView"), true),
        route(base + QStringLiteral("order"), QStringLiteral("OrderView"), true),
        route(base + QStringLiteral("ordersettings"), QStringLiteral("OrderSettingsView"), true),
        route(base + QStringLiteral("ordersettings/move"), QStringLiteral("OrderSettingsView"), true, true),
        route(base + QStringLiteral("ordersettings/split"), QStringLiteral("OrderSettingsView"), true, true),
        route(base + QStringLiteral("ordersettings/partialpayment"), QStringLiteral("OrderSettingsView"), true, true),
    };
    // Order matters for pages listed twice: a typed AuthView route takes the first match, so it
    // gets the path "/auth" and not "/login".
    m_routes = {
        route(QStringLiteral("/"), QStringLiteral("InitView")),
        app,
        route(QStringLiteral("/auth"), QStringLiteral("AuthView")),
        route(QStringLiteral("/apiurl"), QStringLiteral("ApiUrlView")),
        route(QStringLiteral("/product"), QStringLiteral("ProductView")),
        route(QStringLiteral("/payment"), QStringLiteral("PaymentView")),
        route(QStringLiteral("/login"), QStringLiteral("AuthView")),
    };
    reset();
}

// The router is made inside a static initializer, so this runs once and the object is never
// deleted. A store not yet registered at that moment is skipped, and its signals stay unconnected
// from then on.
AppRouter &AppRouter::instance() {
    static AppRouter *router = [] {
        auto *r = new AppRouter(nullptr);
        if (auto *app = ServiceLocator::get<AppViewModel>()) {
            connect(app, &AppViewModel::openMainScreen, r, [r] { r->push(QStringLiteral("/app")); });
            connect(app, &AppViewModel::openStartScreen, r, &AppRouter::resetToStart);
        }
        if (auto *auth = ServiceLocator::get<AuthViewModel>())
            connect(auth, &AuthViewModel::openSignInPage, r, &AppRouter::pushAuthView);
        return r;
    }();
    return *router;
}

// The engine would otherwise take ownership of the singleton and delete it along with itself,
// leaving instance() with a dangling pointer.
AppRouter *AppRouter::create(QQmlEngine *, QJSEngine *) {
    AppRouter *r = &instance();
    QJSEngine::setObjectOwnership(r, QJSEngine::CppOwnership);
    return r;
}

// Emits only stackChanged, not replacedAll, so a view that follows the page signals is not told to
// swap its pages.
void AppRouter::reset() {
    m_stack.clear();
    m_stack.push_back(build(QStringLiteral("InitView"), QStringLiteral("/"), {}));
    emit stackChanged();
}

// The result points into m_routes, which stays valid because the table is not changed after
// construction. Only two levels are searched.
const RouteEntry *AppRouter::find(const QString &path) const {
    for (const RouteEntry &entry : m_routes) {
        if (entry.path == path) return &entry;
        for (const RouteEntry &child : entry.children)
            if (child.path == path) return &child;
    }
    return nullptr;
}

QUrl AppRouter::pageUrl(const QString &pageName) {
    // The file check needs the resource path and the URL its scheme: ":/App/OrderView.qml" becomes
    // "qrc:/App/OrderView.qml".
    if (QFile::exists(screenFile(pageName))) return QUrl(QStringLiteral("qrc") + screenFile(pageName));
    if (pageName == QLatin1String("InitView")) return QUrl(QStringLiteral("qrc:/App/StartPlaceholder.qml"));
    return QUrl(QStringLiteral("qrc:/App/RoutePlaceholder.qml"));
}

BuiltPage AppRouter::build(const QString &pageName, const QString &path, const RouteArgs &args) {
    BuiltPage page{.pageName = pageName, .path = path, .args = args, .url = pageUrl(pageName), .properties = {}};
    const bool placeholder = !QFile::exists(screenFile(pageName));
    // A placeholder gets only the page name to show; the route's arguments stay in the page's args
    // but are not turned into properties.
    if (placeholder) {
        page.properties[QStringLiteral("pageName")] = pageName;
        return page;
    }
    // Only the sign-in page and the product editor take arguments; the editor is not given the cart id.
    if (pageName == QLatin1String("AuthView") && args.auth)
        page.properties[QStringLiteral("loginType")] = args.auth->loginType.value_or(QString());
    if (pageName == QLatin1String("ProductView") && args.product) {
        page.properties[QStringLiteral("productId")] = args.product->id;
        page.properties[QStringLiteral("mode")] = args.product->mode;
    }
    return page;
}

// The URL and properties are copied first, because the page is moved into the stack, and a slot of
// stackChanged may change that stack before pushed is emitted.
void AppRouter::pushBuilt(BuiltPage page) {
    const QUrl url = page.url;
    const QVariantMap properties = page.properties;
    m_stack.push_back(std::move(page));
    emit stackChanged();
    emit pushed(url, properties);
}

bool AppRouter::push(const QString &path) {
    const RouteEntry *entry = find(path);
    if (!entry) return false;
    PageRoute target;
    target.pageName = entry->pageName;
    // False does not mean that nothing happened: when signed out on the start screen, "/app/order"
    // leaves the stack as InitView, AuthView and still returns false.
    if (entry->guarded && !AuthGuard::onNavigation(target, *this)) return false;
    pushBuilt(build(entry->pageName, path, {}));
    return true;
}

// Only top-level entries are matched, so a child page such as OrderView is refused here and has to
// be pushed by its path, where the guard applies.
bool AppRouter::push(const PageRoute &route) {
    QString path;
    for (const RouteEntry &entry : m_routes)
        if (entry.pageName == route.pageName) {
            path = entry.path;
            break;
        }
    if (path.isEmpty()) return false;
    pushBuilt(build(route.pageName, path, route.args));
    return true;
}

void AppRouter::pushAuthView(const QString &loginType) {
    push(AuthViewRoute(AuthViewArgs{.key = std::nullopt, .loginType = loginType}));
}

// QML passes a plain string, so an empty cart id stands for none and becomes an unset value.
void AppRouter::pushProductView(const QString &id, const QString &mode, const QString &cartId) {
    push(ProductViewRoute(id, mode, cartId.isEmpty() ? std::nullopt : std::optional<QString>(cartId)));
}

void AppRouter::pop() {
    if (m_stack.size() <= 1) return;
    m_stack.pop_back();
    emit stackChanged();
    emit popped();
}

void AppRouter::resetToStart() {
    m_stack.clear();
    BuiltPage start = build(QStringLiteral("InitView"), QStringLiteral("/"), {});
    const QUrl url = start.url;
    const QVariantMap properties = start.properties;
    m_stack.push_back(std::move(start));
    emit stackChanged();
    emit replacedAll(url, properties);
}

QStringList AppRouter::stackPageNames() const {
    QStringList names;
    for (const BuiltPage &page : m_stack) names << page.pageName;
    return names;
}

// The check for an empty stack is needed because back() on an empty vector is undefined.
QString AppRouter::currentPage() const { return m_stack.empty() ? QString() : m_stack.back().pageName; }

void AppRouter::afterFirstFrame(QObject *window, const QJSValue &callback) {
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    // Shared, so that the copies of the lambda held by the signal and the timer clear the same
    // value. Dropping the function after the call keeps the lasting connection from holding on to
    // the script's objects.
    auto call = std::make_shared<QJSValue>(callback);
    const auto run = [call] {
        if (call->isCallable()) call->call();
        *call = QJSValue();
    };
    if (!quickWindow || !quickWindow->isVisible() || quickWindow->property("pelmoraFrameShown").toBool()) {
        run();
        return;
    }
    // The signal may come from the render thread: the call is made on this object's thread.
    auto done = std::make_shared<bool>(false);
    // Whichever comes first, frame or timer, makes the call: after a frame at 40 ms, the timer at
    // 500 ms finds done set and returns, as do later frames. The window is held weakly because it
    // may be destroyed before the timer fires.
    const auto once = [run, done, quickWindow = QPointer<QQuickWindow>(quickWindow)] {
        if (std::exchange(*done, true)) return;
        if (quickWindow) quickWindow->setProperty("pelmoraFrameShown", true);
        run();
    };
    connect(quickWindow, &QQuickWindow::frameSwapped, this, once, Qt::QueuedConnection);
    QTimer::singleShot(500, this, once);
}

// Lets a view created after some pushes rebuild the stack from the same URLs and properties that
// the pushed signal carried.
QVariantList AppRouter::pages() const {
    QVariantList list;
    for (const BuiltPage &page : m_stack)
        list << QVariantMap{{QStringLiteral("url"), page.url}, {QStringLiteral("properties"), page.properties}};
    return list;
}

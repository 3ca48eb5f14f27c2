/*
 * Holds the application's central state for the QML screens and drives its long steps: sign-in,
 * initial data, page and mode switching, language, theme, shift tools and sign-out. Sign-in values
 * live in AuthStateManager and are mirrored here, its change signals forwarded one to one; tables,
 * catalogue and orders are reached through ServiceLocator. The long steps are QCoro coroutines
 * that hold a QPointer to the store and check it after a wait before touching members. The
 * start... functions launch them for QML. A sign-in stores the token first, then loads initial
 * data, which may set the card time limit and language, then preferences, and only then opens the
 * main screen.
 */
#include "app_viewmodel.h"

#include "api_client.h"

#include <QCoroTimer>
#include <QTimer>
#include <coroutine>
#include <algorithm>
#include <QUrl>
#include <QUuid>
#include <chrono>

#include "auth_state_manager.h"
#include "auth_utils.h"
#include "cart_state.h"
#include "enums.h"
#include "format_helpers.h"
#include "lang.h"
#include "logger.h"
#include "order_viewmodel.h"
#include "platform_services.h"
#include "product_category_viewmodel.h"
#include "table_category_viewmodel.h"

using namespace std::chrono_literals;

namespace {
// Waits for a pause's timer or for the store to go, whichever comes first.
struct TimeoutOrGone {
    QTimer *timer;
    QObject *store;
    // Written by finish just before the resume, so the resumed coroutine reads a settled value.
    bool gone = false;
    QMetaObject::Connection timeout{};
    QMetaObject::Connection destroyed{};

    // Suspension is unconditional: the timer can only fire from the event loop, so there is no
    // result to take early.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) {
        timeout = QObject::connect(timer, &QTimer::timeout, [this, waiter] { finish(waiter, false); });
        // QObject emits destroyed from its own destructor, when the derived parts of the store no
        // longer exist. The waiter is resumed inside that destructor, which is why a true flag
        // must end the caller without any member access.
        destroyed = QObject::connect(store, &QObject::destroyed, [this, waiter] { finish(waiter, true); });
    }
    // Both connections are cut before the resume, so a coroutine handle is resumed once even if
    // the timer and the store end close together. This awaiter lives in the waiting coroutine's
    // frame, which may be freed during resume, so nothing may be read from it after that call.
    void finish(std::coroutine_handle<> waiter, bool storeGone) {
        QObject::disconnect(timeout);
        QObject::disconnect(destroyed);
        gone = storeGone;
        waiter.resume();
    }
    void await_resume() const noexcept {}
};

// A pause of the start-up sequence that ends as soon as the store goes: a window closed meanwhile leaves no
// sequence waiting for ever. False when the store went; the caller then stops without touching anything.
QCoro::Task<bool> pauseUnlessGone(QObject *store, std::chrono::milliseconds duration) {
    // The timer is part of the coroutine frame, so it lives exactly as long as the pause and needs
    // no parent. Starting it before the connection is made loses nothing, because the timeout
    // needs a turn of the event loop.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(duration);
    // A named awaiter: this compiler destroys a temporary one twice across the suspension.
    TimeoutOrGone wait{&timer, store};
    co_await wait;
    co_return !wait.gone;
}
} // namespace

PreferencesModel AppViewModel::initialPreferences() {
    PreferencesModel p;
    p.leftColumnWidth = 300.0;
    p.rightColumnWidth = 300.0;
    p.categorySize = 90.0;
    p.categoryFontSize = 13.0;
    p.itemSize = 90.0;
    p.itemIconSize = 35.0;
    p.itemFontSize = 13.0;
    p.topNavFontSize = 16.0;
    p.categoryIsBold = false;
    p.productIsBold = false;
    p.categoryIsUppercase = false;
    p.productIsUppercase = false;
    return p;
}

AppViewModel::AppViewModel(QObject *parent) : QObject(parent) {
    // The plate-order labels read the initial data of whichever store the locator holds.
    setInitialDataSource([]() -> std::optional<InitialDataModel> {
        // The store is looked up at each call instead of capturing this, so the callback holds no
        // pointer that could outlive the object. Without a registered store the labels get an
        // empty optional.
        auto *app = ServiceLocator::get<AppViewModel>();
        return app ? app->initialData() : std::nullopt;
    });
    // langId is computed from the default language and the initial data, so a change of either one
    // has to announce it as well.
    connect(this, &AppViewModel::defaultLanguageChanged, this, &AppViewModel::langIdChanged);
    connect(this, &AppViewModel::initialDataChanged, this, &AppViewModel::langIdChanged);
    connect(this, &AppViewModel::isMobileChanged, this, &AppViewModel::followWindowWidth);
    // AuthStateManager is registered right after this store; mirror it once it exists.
    QMetaObject::invokeMethod(this, [this] { connectAuthState(); }, Qt::QueuedConnection);
}

// ---- authentication mirrors -----------------------------------------------------------------------------

TableCategoryViewModel *AppViewModel::tables() const { return ServiceLocator::get<TableCategoryViewModel>(); }
// These stores are looked up at each use and not kept, so they may be registered after this one.
ProductCategoryViewModel *AppViewModel::catalogue() const { return ServiceLocator::get<ProductCategoryViewModel>(); }
OrderViewModel *AppViewModel::orders() const { return ServiceLocator::get<OrderViewModel>(); }

// Connects on first use when a getter comes before the queued call of the constructor; the
// const_cast is there because the mirrored getters are const. The result is null while no
// AuthStateManager is registered, and the mirrors then give their fallback values.
AuthStateManager *AppViewModel::auth() const {
    if (!m_auth) const_cast<AppViewModel *>(this)->connectAuthState();
    return m_auth;
}

void AppViewModel::connectAuthState() {
    // Two paths lead here, the constructor's queued call and auth(). The check on m_auth makes the
    // second one do nothing; without it each change signal would be forwarded twice.
    if (m_auth || !ServiceLocator::isRegistered<AuthStateManager>()) return;
    m_auth = ServiceLocator::get<AuthStateManager>();
    auto *a = m_auth.data();
    // Signals are connected straight to signals. No value is copied, because the mirrored getters
    // read the manager at the moment they are called.
    connect(a, &AuthStateManager::isAuthChanged, this, &AppViewModel::isAuthChanged);
    connect(a, &AuthStateManager::apiUrlChanged, this, &AppViewModel::apiUrlChanged);
    connect(a, &AuthStateManager::tokenChanged, this, &AppViewModel::tokenChanged);
    connect(a, &AuthStateManager::apiUrlIsHealthyChanged, this, &AppViewModel::apiUrlIsHealthyChanged);
    connect(a, &AuthStateManager::authErrorChanged, this, &AppViewModel::authErrorChanged);
    connect(a, &AuthStateManager::permissionTokenChanged, this, &AppViewModel::permissionTokenChanged);
    connect(a, &AuthStateManager::accessGrantedChanged, this, &AppViewModel::accessGrantedChanged);
    connect(a, &AuthStateManager::stepChanged, this, &AppViewModel::stepChanged);
    connect(a, &AuthStateManager::stepMessageChanged, this, &AppViewModel::stepMessageChanged);
    connect(a, &AuthStateManager::fullNameChanged, this, &AppViewModel::fullNameChanged);
    connect(a, &AuthStateManager::branchNameChanged, this, &AppViewModel::branchNameChanged);
    connect(a, &AuthStateManager::appIsLoadingChanged, this, &AppViewModel::appIsLoadingChanged);
    connect(a, &AuthStateManager::initializeStartedChanged, this, &AppViewModel::initializeStartedChanged);
    connect(a, &AuthStateManager::deviceNameChanged, this, &AppViewModel::deviceNameChanged);
    connect(a, &AuthStateManager::deviceIdChanged, this, &AppViewModel::deviceIdChanged);
    connect(a, &AuthStateManager::userRightsChanged, this, &AppViewModel::userRightsChanged);
}

// Each use expands to a getter that asks the manager anew and returns the fallback when there is
// none. The name must be the same in both classes, since it is used for the method here and for
// the call on the manager.
#define AUTH_MIRROR(Type, name, fallback)                                                                      \
    Type AppViewModel::name() const {                                                                           \
        auto *a = auth();                                                                                       \
        return a ? a->name() : fallback;                                                                        \
    }
// The fallbacks describe a signed-out state: false, empty texts, and -1 for step and stepMessage,
// which toString prints as null.
AUTH_MIRROR(bool, isAuth, false)
AUTH_MIRROR(QString, apiUrl, QString())
AUTH_MIRROR(QString, token, QString())
AUTH_MIRROR(bool, apiUrlIsHealthy, false)
AUTH_MIRROR(QString, authError, QString())
AUTH_MIRROR(QString, permissionToken, QString())
AUTH_MIRROR(bool, accessGranted, false)
AUTH_MIRROR(int, step, -1)
AUTH_MIRROR(int, stepMessage, -1)
AUTH_MIRROR(QString, fullName, QString(""))
AUTH_MIRROR(QString, branchName, QString(""))
AUTH_MIRROR(bool, appIsLoading, false)
AUTH_MIRROR(bool, initializeStarted, false)
AUTH_MIRROR(QString, deviceName, QString())
AUTH_MIRROR(QString, deviceId, QString())
AUTH_MIRROR(QStringList, userRights, QStringList())
#undef AUTH_MIRROR

// ---- values without a plain observable form ---------------------------------------------------------------

void AppViewModel::setInitialData(std::optional<InitialDataModel> data) {
    // The records have no equality; every write is a change.
    m_initialData = std::move(data);
    // The member is replaced before the signal, so langIdChanged, which follows from it, already
    // finds the new data.
    emit initialDataChanged();
}

// Setting an equal language emits nothing, so switchLanguage can be called again with the same
// pair without making the screens rebuild.
void AppViewModel::setDefaultLanguage(std::optional<LanguageListModel> language) {
    if (m_defaultLanguage == language) return;
    m_defaultLanguage = std::move(language);
    emit defaultLanguageChanged();
}

// Worked out at every call and not cached; a binding relies on langIdChanged to know when to ask
// again.
qint64 AppViewModel::langId() const { return string_helper::getLangId(m_defaultLanguage, m_initialData); }

void AppViewModel::setActiveNavItems(std::optional<QList<int>> items) {
    if (m_activeNavItems == items) return;
    m_activeNavItems = std::move(items);
    emit activeNavItemsChanged();
}

void AppViewModel::setCardPaymentTimeLimit(std::optional<int> seconds) {
    if (m_cardPaymentTimeLimit == seconds) return;
    m_cardPaymentTimeLimit = seconds;
    emit cardPaymentTimeLimitChanged();
}

// Keeps "not loaded" apart from "nothing chosen": without a list QML gets an invalid QVariant,
// which it sees as undefined, while an empty list arrives as an empty array.
QVariant AppViewModel::qmlActiveNavItems() const {
    if (!m_activeNavItems) return QVariant();
    QVariantList list;
    for (int id : *m_activeNavItems) list << id;
    return list;
}

QVariant AppViewModel::qmlCardPaymentTimeLimit() const {
    return m_cardPaymentTimeLimit ? QVariant(*m_cardPaymentTimeLimit) : QVariant();
}

QVariantList AppViewModel::languages() const {
    QVariantList list;
    if (!m_initialData || !m_initialData->languages) return list;
    for (const LanguagesModel &language : *m_initialData->languages) {
        QVariantMap entry;
        // An entry with a missing key or value still stays in the list: the key becomes an empty
        // string and the value an invalid QVariant.
        entry[QStringLiteral("key")] = language.key.value_or(QString());
        entry[QStringLiteral("value")] = language.value ? QVariant(*language.value) : QVariant();
        list << entry;
    }
    return list;
}

// ---- page switching -----------------------------------------------------------------------------------------

QCoro::Task<> AppViewModel::setSelectedIndex(int index) {
    // The waits below can outlast the store, so self is checked before members are touched again.
    // The local target lives in the coroutine frame and may be written before that check.
    QPointer<AppViewModel> self(this);
    const bool narrow = isMobile();
    // Read before any branch changes the mode; changeMode depends on this, because it sets the new
    // mode right after starting the switch.
    const QString modeAtCall = mode();
    setIsLoadingValue(true);
    setShouldRefresh(true);
    setShowNotAvailable(false);
    if (auto *c = catalogue()) c->pageSwitchStarted();

    // The page opened can differ from the index asked for, since pages 1 and 4 trade places with
    // the window width. On a wide window, index 4 (takeaway) opens page 1, and index 1 in dineIn
    // opens page 4. On a narrow window both indexes keep their number. An index without a case of
    // its own is opened as it is.
    int target = index;
    // For pages where the mode and the single breadcrumb are the same text. It captures this and
    // may only be called before a wait.
    auto single = [this](const QString &name) {
        setModeValue(name);
        setBreadcrumbs({name});
    };
    switch (index) {
    case 0:
        setModeValue(QStringLiteral("dineIn"));
        // A narrow window also resets the table view before the selection is dropped; a wide one
        // only drops the selection.
        if (narrow) tables()->resetTableView(false);
        tables()->resetSelectedTable();
        co_await tables()->getTableCategories();
        break;
    case 1:
        // The mode is left alone here, so a narrow window shows the catalogue for the table or for
        // takeaway, whichever mode it came with.
        if (narrow) {
            co_await catalogue()->resetCatalogue();
        } else if (modeAtCall == QLatin1String("Takeaway")) {
            setModeValue(QStringLiteral("Takeaway"));
            setBreadcrumbs({QStringLiteral("Takeaway")});
            co_await catalogue()->resetCatalogue();
        } else {
            // A wide window in a mode other than Takeaway loads the order first and then opens the
            // page that shows catalogue and order side by side.
            co_await orders()->getOrder();
            target = 4;
        }
        break;
    case 2: {
        // The order page the switch opens loads the table's order: it takes the table read here, unless a
        // change went out while it was read.
        const QString tableId = tables()->selectedTable();
        // The counter is compared after the read. If it went from 7 to 8 meanwhile, the reply may
        // show the order from before that change, so it is not offered and the order page does not
        // start from it.
        const quint64 changes = changesSent();
        const auto table = co_await tables()->readSelectedTable();
        // Must come before changesSent() and orders(), which are both calls on this store.
        if (!self) co_return;
        if (table && changesSent() == changes && orders()) orders()->offerTableReply(tableId, *table);
        break;
    }
    case 4:
        setModeValue(QStringLiteral("Takeaway"));
        setBreadcrumbs({QStringLiteral("Takeaway")});
        co_await catalogue()->resetCatalogue();
        target = narrow ? 4 : 1;
        break;
    case 5:
        // The delivery page's weight dialog, editor and repeat take every mode but takeaway to the table's
        // order: with no table chosen they cannot write into the order of a table chosen before.
        tables()->resetSelectedTable();
        single(QStringLiteral("Delivery"));
        break;
    case 6: single(QStringLiteral("Αποδείξεις")); break;
    case 7: single(QStringLiteral("Παραγγελίες")); break;
    case 8: single(QStringLiteral("Αναφορές")); break;
    case 17: single(QStringLiteral("Dashboard")); break;
    case 19:
        co_await orders()->getOnHoldTakeAwayOrders();
        if (!self) co_return;
        setBreadcrumbs({QStringLiteral("On hold")});
        break;
    default: break;
    }
    if (!self) co_return;
    // Setting the index is what opens the page, so it comes after the data of the branch is loaded
    // and after the reply has been offered.
    setSelectedIndexValue(target);
    // An offered reply is valid only while the page opens. Withdrawing it right after the index is
    // set keeps a later load from taking old data, whether or not the page used it.
    if (auto *o = orders()) o->withdrawTableReply();
    setIsLoadingValue(false);
    setShouldRefresh(false);
}

// The text is taken by value because it has to survive the suspension; a reference could point to
// a string the caller has already released. A mode without a branch here is still set, but the
// breadcrumbs stay as they were.
QCoro::Task<> AppViewModel::setMode(QString newMode) {
    QPointer<AppViewModel> self(this);
    setIsLoadingValue(true);
    setModeValue(newMode);
    if (newMode == QLatin1String("dineIn")) setBreadcrumbs({QStringLiteral("Dine in")});
    else if (newMode == QLatin1String("Takeaway")) setBreadcrumbs({QStringLiteral("Takeaway")});
    else if (newMode == QLatin1String("webOrders")) setBreadcrumbs({QStringLiteral("Web Orders")});
    co_await QCoro::sleepFor(100ms);
    if (!self) co_return;
    setIsLoadingValue(false);
}

QCoro::Task<> AppViewModel::changeMode() {
    setIsLoadingValue(true);
    // The switch reads the mode from before the call; it is not awaited.
    setSelectedIndex(1);
    setModeValue(QStringLiteral("Takeaway"));
    setIsLoadingValue(false);
    co_return;
}

// Returns the first held order whose dine-in table is the selected one, or null. A null table id
// means no selection. The pointer leads to the order that the order store holds, so the changes
// removeUnsentProducts makes through it take effect there.
OrderModelPtr AppViewModel::selectedTableLocalOrder() const {
    const QString table = tables()->selectedTable();
    if (table.isNull()) return nullptr;
    for (const OrderModelPtr &order : orders()->currentOrders())
        if (order && order->dineInData && order->dineInData->tableId == table) return order;
    return nullptr;
}

namespace {
// Status 0 marks a line as unsent. A null line counts as not unsent, so it neither blocks
// navigation nor gets erased.
bool isUnsent(const OrderProductModelPtr &line) { return line && line->orderProductStatus == 0; }
} // namespace

// Only dine-in can hold the user back. With line statuses 1 and 0 the answer is false, with 1 and
// 1 it is true; a table without an order or without lines is free to leave.
bool AppViewModel::allowNavigate() const {
    if (mode() != QLatin1String("dineIn")) return true;
    const OrderModelPtr order = selectedTableLocalOrder();
    if (!order || !order->orderProducts) return true;
    return std::none_of(order->orderProducts->begin(), order->orderProducts->end(), isUnsent);
}

void AppViewModel::removeUnsentProducts() {
    const OrderModelPtr order = selectedTableLocalOrder();
    if (!order || !order->orderProducts) return;
    // The cart ids are collected before the erase, because afterwards the lines that carried them
    // are gone.
    QStringList dropped;
    for (const auto &line : *order->orderProducts)
        if (isUnsent(line) && line->cartId) dropped << *line->cartId;
    std::erase_if(*order->orderProducts, isUnsent);
    // An unsent edit of a sent line shares the line's cart id: with the edit gone, the sent line shows again.
    if (auto *cart = ServiceLocator::get<CartState>())
        for (const auto &cartId : dropped) cart->showCartId(cartId);
}

void AppViewModel::setOrderSettingAction() { setOrderSettingsAction(QStringLiteral("main")); }

// There is no comparison with the previous notice, so posting the same text twice shows it twice.
void AppViewModel::setSnackMessage(const SnackMessageModel &notice) {
    m_snackMessage = notice;
    emit snackMessageChanged();
}

void AppViewModel::postNotice(const QString &message, const QString &type, int duration) {
    SnackMessageModel notice;
    notice.message = message;
    notice.type = type;
    notice.duration = duration;
    setSnackMessage(notice);
}

void AppViewModel::removePermissionToken() {
    if (auto *a = auth()) a->setPermissionToken(QString());
}

// These setters leave the state as it is. Code in this class changes the loading flag and the PIN
// error through setIsLoadingValue and setPinErrorValue.
void AppViewModel::setIsLoading(bool) {}
void AppViewModel::setIsOffline(bool) {}
void AppViewModel::setPage(const QString &) {}
void AppViewModel::setPinError(const QString &) {}

// ---- sign-in, initial data and sign-out ----------------------------------------------------------------------

QCoro::Task<> AppViewModel::initAuth() {
    // Everything stored on the machine is read and applied before the first pause. After that the
    // sequence only moves the sign-in steps, either to entering the API address or to the login.
    QPointer<AppViewModel> self(this);
    auto *a = auth();
    const QString versionText = PlatformServices::instance().versionText();
    const LanguageListModel stored = auth_utils::getLang();
    // Both parts are needed: the id and code together make the default language, and the code
    // picks the texts to load. With one missing, the current language stays.
    if (stored.id && stored.code) {
        setDefaultLanguage(stored);
        Lang::instance().load(stored.code->toLower());
    }
    setVersion(versionText.isNull() ? QString("") : versionText);
    const QString theme = auth_utils::getTheme();
    // Any other stored text, including none, leaves the current theme as it is.
    if (theme == QLatin1String("dark")) setIsDark(true);
    else if (theme == QLatin1String("light")) setIsDark(false);
    a->setStep(AuthSteps::apiUrl);

    QString deviceIdText = auth_utils::getDeviceId().value_or(QString());
    // The first start creates an id and stores it, so later starts and every login from this
    // machine send the same one. Without braces a UUID text is 36 characters long.
    if (deviceIdText.isEmpty()) {
        deviceIdText = QUuid::createUuid().toString(QUuid::WithoutBraces);
        auth_utils::setDeviceId(deviceIdText);
    }
    const QString computerName = PlatformServices::instance().deviceName();
    a->setDeviceName(computerName.isEmpty() ? QString() : computerName);
    a->setDeviceId(deviceIdText);
    setAppSettingsValue(SecureStorage().getAppSettings());
    const std::optional<QString> storedUrl = auth_utils::getApiUrl();

    const bool shown = co_await pauseUnlessGone(this, 1000ms);
    if (!shown || !self || !a) co_return;
    // With no address stored the user must enter one first: the address is cleared, the step moves
    // to setApiUrl and -1 removes any message.
    if (!storedUrl || storedUrl->isEmpty()) {
        a->setApiUrl(QString());
        a->setStep(AuthSteps::setApiUrl);
        a->setStepMessage(-1);
        co_return;
    }
    a->setApiUrl(*storedUrl);
    a->setStepMessage(AuthMessages::apiUrlValid);
    const bool confirmed = co_await pauseUnlessGone(this, 500ms);
    if (!confirmed || !self || !a) co_return;
    // The address may have changed during the pause. validateApiUrl may have set another one along
    // with its own step, or deleteStorage may have cleared it and gone back to address entry. In
    // both cases the comparison fails and this older sequence leaves the step alone.
    if (a->apiUrl() == *storedUrl) a->setStep(AuthSteps::login);
}

QCoro::Task<> AppViewModel::validateApiUrl(QString url) {
    auto *a = auth();
    a->setStepMessage(-1);
    const QUrl parsed(url, QUrl::StrictMode);
    // Only the form of the address is checked; no request is sent. A bare host name is refused
    // because it has no scheme, and so is an address with a # fragment. A scheme other than http
    // or https also passes.
    const bool accepted = !url.isEmpty() && parsed.isValid() && !parsed.scheme().isEmpty() && !parsed.hasFragment();
    if (accepted) {
        a->setStepMessage(-1);
        // The address is in place and stored before the step changes, so the login screen opens
        // with it and the next initAuth finds it.
        a->setApiUrl(url);
        auth_utils::setApiUrl(url);
        a->setStep(AuthSteps::login);
    } else {
        a->setStep(AuthSteps::setApiUrl);
        a->setStepMessage(AuthMessages::apiUrlNotValid);
    }
    co_return;
}

// Runs the whole sign-in in a fixed order: PIN check, token, capabilities, initial data,
// preferences, start page, main screen. Both the store and the manager are checked after each
// wait, as either may be gone by then.
QCoro::Task<> AppViewModel::login(QObject *context, QString pin) {
    QPointer<AppViewModel> self(this);
    QPointer<QObject> screen(context);
    // Remembers whether a screen was passed at all. A null QPointer alone could not tell "none
    // given" from "closed while waiting".
    const bool hadScreen = context != nullptr;
    QPointer<AuthStateManager> a(auth());
    a->setAuthError(QString());
    setIsLoadingValue(true);
    a->setAppIsLoading(true);

    const std::optional<AuthModel> reply = co_await appService().login(a->deviceId(), a->deviceName(), pin);
    if (!self || !a) co_return;
    // An empty reply of whatever cause is shown as a wrong PIN. Both loading flags are reset here,
    // since the normal end of the function is not reached.
    if (!reply) {
        a->setIsAuth(false);
        a->setStepMessage(AuthMessages::loginWrongPin);
        setIsLoadingValue(false);
        a->setAppIsLoading(false);
        co_return;
    }
    a->setIsAuth(true);
    a->setUserRights(reply->userRights);
    // The token is stored and set before the next requests, so that they go out for the user who
    // has just signed in.
    auth_utils::setToken(reply->accessToken);
    a->setToken(reply->accessToken);
    a->setFullName(reply->fullName.value_or(QString("")));
    a->setBranchName(reply->branchName.value_or(QString("")));
    a->setStepMessage(AuthMessages::loginValid);

    const std::optional<CapabilitiesModel> capabilities = co_await appService().getUserCapabilities();
    if (!self || !a) co_return;
    // Capabilities are optional: without a reply the sign-in goes on, and a missing field leaves
    // its flag at the current value.
    if (capabilities) {
        if (capabilities->endOfShift) setShowEndOfShift(*capabilities->endOfShift);
        if (capabilities->cashierDeposit) setShowCashierDeposit(*capabilities->cashierDeposit);
    }
    a->setInitializeStarted(true);
    setHasApiUrl(true);
    co_await getInitialData();
    if (!self || !a) co_return;
    co_await getPreferences();
    if (!self || !a) co_return;
    // Set only after initial data and preferences were handled, so a screen that waits for this
    // flag finds both.
    setProceedToApp(true);

    // A stored default other than "dineIn", or none at all, starts in takeaway. The page is set
    // directly instead of through setSelectedIndex, so its loading and its mapping of pages by
    // width do not run here.
    if (SecureStorage().getDefaultMode() == QLatin1String("dineIn")) {
        setBreadcrumbs({QStringLiteral("dineIn")});
        setModeValue(QStringLiteral("dineIn"));
        setSelectedIndexValue(0);
    } else {
        setBreadcrumbs({QStringLiteral("Takeaway")});
        setModeValue(QStringLiteral("Takeaway"));
        setSelectedIndexValue(1);
        catalogue()->getProductCategories();
    }
    a->setInitializeStarted(false);
    // The main screen opens if no screen was passed or if the passed one still exists. When the
    // login screen was closed meanwhile, the sign-in is complete but nothing opens.
    if (!hadScreen || screen) emit openMainScreen();
    a->setAppIsLoading(false);
    setIsLoadingValue(false);
}

QCoro::Task<> AppViewModel::getInitialData() {
    QPointer<AppViewModel> self(this);
    setIsLoadingValue(true);
    std::optional<InitialDataModel> data = co_await appService().getInitialData();
    if (!self) co_return;
    // An empty reply replaces the earlier data too. The branch settings are then not applied, so
    // the card time limit and the language stay as they were.
    setInitialData(std::move(data));
    if (m_initialData) applyBranchSettings(*m_initialData);
    setIsLoadingValue(false);
}

// Takes the card payment time limit and the user's language from the first settings group whose
// category is exactly "User".
void AppViewModel::applyBranchSettings(const InitialDataModel &data) {
    if (!data.branchSettings) return;
    const BranchSettingsModel *user = nullptr;
    for (const BranchSettingsModel &group : *data.branchSettings)
        if (group.settingCategory && *group.settingCategory == QLatin1String("User")) {
            user = &group;
            break;
        }
    // Without a usable group the function ends before the limit is touched, so a limit from an
    // earlier load remains.
    if (!user || !user->settings || user->settings->empty()) return;
    // The outer optional tells whether the key exists, the inner one whether it has a value. The
    // first setting with the key decides, even if its value is empty. Only the stored key is
    // lowered, so the key passed in must already be in lower case.
    auto firstValue = [user](const QString &key) -> std::optional<std::optional<QString>> {
        for (const SettingsModel &setting : *user->settings)
            if (setting.key && setting.key->toLower() == key) return setting.value;
        return std::nullopt;
    };

    // Starts empty, so a missing, empty or non-numeric value clears the earlier limit. "120" gives
    // 120, while "2 min" fails in toInt and gives none.
    std::optional<int> limit;
    if (auto value = firstValue(QStringLiteral("timelimitformanualcardpayment")); value && *value) {
        bool ok = false;
        const int seconds = (*value)->toInt(&ok);
        if (ok) limit = seconds;
    }
    setCardPaymentTimeLimit(limit);

    // The signed-in user's language holds from this sign-in on, over what an earlier user or session chose on
    // this machine, and the screens show it at once; a user without one keeps the machine's language.
    auto language = firstValue(QStringLiteral("language"));
    if (!language || !*language || !data.languages) return;
    for (const LanguagesModel &entry : *data.languages) {
        // The setting holds the language's number as text and is compared as text: a value of 2
        // matches "2" but not "02". If no language matches, the current one stays.
        if (!entry.value || QString::number(*entry.value) != **language) continue;
        const QString code = entry.key.value_or(QString()).toLower();
        const QString id = QString::number(*entry.value);
        // Already in force (the same user again, or a restart): nothing to store or rebuild.
        const bool inForce = m_defaultLanguage && m_defaultLanguage->code == code && m_defaultLanguage->id == id &&
                             Lang::instance().localeName() == Lang::canonicalizedName(code);
        if (!inForce) switchLanguage(code, id);
        return;
    }
}

// The texts are loaded and the choice stored before setDefaultLanguage emits its signal, so
// screens that rebuild on it already find the new texts.
void AppViewModel::switchLanguage(const QString &code, const QString &id) {
    Lang::instance().load(code);
    auth_utils::setLang(code, id);
    LanguageListModel language;
    language.code = code;
    language.id = id;
    setDefaultLanguage(language);
}

// There is no suspension inside, so the values are set when the call returns. From here on the
// navigation items hold a list, empty if nothing was stored, and no longer the unset state.
QCoro::Task<> AppViewModel::getPreferences() {
    const SecureStorage storage;
    setPreferencesValue(storage.getPreferences());
    setActiveNavItems(storage.getNav());
    co_return;
}

// Loads the same data as the end of login, but without a PIN check and without touching the mode,
// and always lands on page 0.
QCoro::Task<> AppViewModel::initialize() {
    QPointer<AppViewModel> self(this);
    QPointer<AuthStateManager> a(auth());
    a->setInitializeStarted(true);
    setIsLoadingValue(true);
    setHasApiUrl(true);
    co_await getInitialData();
    if (!self || !a) co_return;
    co_await getPreferences();
    if (!self || !a) co_return;
    setProceedToApp(true);
    setSelectedIndexValue(0);
    setIsLoadingValue(false);
    a->setInitializeStarted(false);
}

// Keeps the API address and the device values, so the next user only has to sign in. Tables and
// orders are emptied before the start screen opens, so nothing of the old session is left for the
// next one. No wait is involved: all of it is done when the call returns.
QCoro::Task<> AppViewModel::logOut() {
    auto *a = auth();
    a->setIsAuth(false);
    // Nothing after sign-out may go out with the old user's token.
    a->setToken(QString());
    tables()->resetTableView(true);
    orders()->setCurrentOrders({});
    auth_utils::deleteToken();
    emit openStartScreen();
    co_return;
}

// Goes further than logOut: the API address and the stored settings go as well, so the step
// returns to entering an address.
void AppViewModel::deleteStorage() {
    auto *a = auth();
    a->setToken(QString());
    a->setApiUrl(QString());
    a->setIsAuth(false);
    setProceedToApp(false);
    a->setAuthError(QString());
    setPinErrorValue(QString());
    auth_utils::clearStorage();
    emit openStartScreen();
    a->setStep(AuthSteps::setApiUrl);
}

void AppViewModel::resetProceedToApp() { setProceedToApp(false); }

void AppViewModel::setAuthError(const QString &text) {
    if (auto *a = auth()) a->setAuthError(text);
}

// ---- shift tools and settings ---------------------------------------------------------------------------------

QCoro::Task<> AppViewModel::cashierDeposit(double amount) {
    // The wait may outlast the store, and the notice is a member; with the store gone the outcome
    // is dropped.
    QPointer<AppViewModel> self(this);
    const bool ok = co_await appService().cashierDeposit(amount);
    if (!self) co_return;
    if (ok) postNotice(Lang::instance().tool_cashier_deposit_success(), QStringLiteral("success"), 4000);
    else postNotice(Lang::instance().tool_cashier_deposit_fail(), QStringLiteral("error"), 4000);
}

QCoro::Task<> AppViewModel::fiscalReportPrint(QDateTime date) {
    QPointer<AppViewModel> self(this);
    const bool ok = co_await appService().fiscalReport(date);
    if (!self) co_return;
    if (ok) postNotice(Lang::instance().tool_friscal_report_print_success(), QStringLiteral("success"), 4000);
    else postNotice(Lang::instance().tool_friscal_report_print_fail(), QStringLiteral("error"), 4000);
}

QCoro::Task<std::optional<std::vector<RevenueByUserModel>>> AppViewModel::revenueByUser(QDateTime date) {
    // No check of the store is needed, because nothing of it is used after the wait; an empty
    // reply is passed on to the caller.
    co_return co_await appService().revenueByUser(date);
}

QCoro::Task<bool> AppViewModel::printRevenueByUser(QDateTime date) {
    QPointer<AppViewModel> self(this);
    const bool ok = co_await appService().fiscalPrintRevenueByUser(date);
    // The caller still gets the real outcome when the store is gone; only the notice is left out.
    if (!self) co_return ok;
    // As the fiscal report's print: the printer stands elsewhere, so the cashier learns the outcome here.
    if (ok) postNotice(Lang::instance().tool_friscal_report_print_success(), QStringLiteral("success"), 4000);
    else postNotice(Lang::instance().tool_friscal_report_print_fail(), QStringLiteral("error"), 4000);
    co_return ok;
}

// Signs out only once the service has confirmed the end of the shift.
QCoro::Task<> AppViewModel::endShift() {
    QPointer<AppViewModel> self(this);
    const bool ok = co_await appService().endOfShift();
    if (!self) co_return;
    // The user stays signed in; say so rather than leave the main screen as if nothing was asked.
    if (!ok) postNotice(Lang::instance().error_action(), QStringLiteral("error"), 4000);
    else logOut();
}

// Switches one navigation item on or off. With 1, 2, 3 stored, id 2 leaves 1, 3, and id 5 is
// appended to the list in memory. With nothing stored, the list becomes just the given id.
QCoro::Task<> AppViewModel::updateActiveNav(int id) {
    QPointer<AppViewModel> self(this);
    setIsLoadingValue(true);
    co_await QCoro::sleepFor(200ms);
    if (!self) co_return;
    // Read when the change applies, not before the pause: an update that applied meanwhile counts.
    const QList<int> stored = SecureStorage().getNav();
    if (stored.isEmpty()) {
        setActiveNavItems(QList<int>{id});
    } else if (stored.contains(id)) {
        QList<int> rest;
        for (int entry : stored)
            if (entry != id) rest << entry;
        setActiveNavItems(rest);
    } else {
        // An addition builds on the list in memory, a removal on the stored one. The write at the
        // end makes both equal again.
        QList<int> items = m_activeNavItems.value_or(QList<int>{});
        items << id;
        setActiveNavItems(items);
    }
    // Stores what the member now holds, so the next call and the next sign-in start from the same
    // list.
    SecureStorage().setNav(m_activeNavItems.value_or(QList<int>{}));
    setIsLoadingValue(false);
}

QCoro::Task<> AppViewModel::updateAppLanguage(qint64 languageId) {
    QPointer<AppViewModel> self(this);
    setIsLoadingValue(true);
    if (!m_initialData || !m_initialData->languages || m_initialData->languages->empty()) {
        // Nothing to switch to; the language menu only offers languages of the initial data.
        setIsLoadingValue(false);
        co_return;
    }
    // Points into m_initialData, so it may only be used before the waits below, during which new
    // data could replace the list.
    const LanguagesModel *chosen = nullptr;
    for (const LanguagesModel &entry : *m_initialData->languages)
        if (entry.value && *entry.value == languageId) {
            chosen = &entry;
            break;
        }
    if (!chosen) {
        setIsLoadingValue(false);
        co_return;
    }
    switchLanguage(chosen->key.value_or(QString()).toLower(), QString::number(languageId));
    // Opening the current mode's page again makes it reload after the language change. In other
    // modes only the texts and the default language change.
    if (mode() == QLatin1String("dineIn")) co_await setSelectedIndex(0);
    else if (mode() == QLatin1String("Takeaway")) co_await setSelectedIndex(1);
    if (!self) co_return;
    setIsLoadingValue(false);
}

void AppViewModel::toggleTheme() {
    setIsLoadingValue(true);
    setIsDark(!isDark());
    // Stored as the same two words that initAuth compares when it restores the theme.
    auth_utils::setTheme(isDark() ? QStringLiteral("dark") : QStringLiteral("light"));
    setIsLoadingValue(false);
}

// Stores first, then publishes, so a listener that reads the storage on preferencesChanged finds
// the new values.
QCoro::Task<> AppViewModel::setPreferences(PreferencesModel value) {
    SecureStorage().setPreferences(value);
    setPreferencesValue(value);
    co_return;
}

QCoro::Task<> AppViewModel::setAppSettings(AppSettingsModel value) {
    SecureStorage().setAppSettings(value);
    setAppSettingsValue(value);
    co_return;
}

// Equal values emit nothing, so loading unchanged preferences again causes no new layout;
// setAppSettingsValue follows the same rule.
void AppViewModel::setPreferencesValue(const PreferencesModel &value) {
    if (m_preferences == value) return;
    m_preferences = value;
    emit preferencesChanged();
}

void AppViewModel::setAppSettingsValue(const AppSettingsModel &value) {
    if (m_appSettings == value) return;
    m_appSettings = value;
    emit appSettingsChanged();
}

// ---- QML entries ----------------------------------------------------------------------------------------------

void AppViewModel::startSetSelectedIndex(int index) { setSelectedIndex(index); }

void AppViewModel::followWindowWidth() {
    // A table's wide page (its catalogue beside its order) is page 4, which on a narrow window is the
    // takeaway page: the open table goes on in its narrow pages, at its catalogue.
    if (isMobile() && mode() == QLatin1String("dineIn") && selectedIndex() == 4) setSelectedIndex(1);
}
// These entries drop the returned task. A QCoro task starts at the call and runs on without its
// handle, so the work still finishes; its result reaches QML through properties, signals and
// notices.
void AppViewModel::startSetMode(const QString &value) { setMode(value); }
void AppViewModel::startChangeMode() { changeMode(); }
void AppViewModel::startInitAuth() { initAuth(); }
void AppViewModel::startValidateApiUrl(const QString &url) { validateApiUrl(url); }
void AppViewModel::startLogin(QObject *context, const QString &pin) { login(context, pin); }
void AppViewModel::startInitialize() { initialize(); }
void AppViewModel::startLogOut() { logOut(); }
void AppViewModel::startCashierDeposit(double amount) { cashierDeposit(amount); }
void AppViewModel::startFiscalReportPrint(const QDateTime &date) { fiscalReportPrint(date); }
void AppViewModel::startPrintRevenueByUser(const QDateTime &date) { printRevenueByUser(date); }
void AppViewModel::startEndShift() { endShift(); }
void AppViewModel::startUpdateActiveNav(int id) { updateActiveNav(id); }
void AppViewModel::startUpdateAppLanguage(qint64 languageId) { updateAppLanguage(languageId); }
void AppViewModel::startSetPreferences(const PreferencesModel &value) { setPreferences(value); }
void AppViewModel::startSetAppSettings(const AppSettingsModel &value) { setAppSettings(value); }

// ---- the debugging dump -----------------------------------------------------------------------------------------

QString AppViewModel::toString() const {
    // Prints a null string as null and an empty one as nothing, so the two can be told apart in
    // the dump.
    auto text = [](const QString &value) { return value.isNull() ? QStringLiteral("null") : value; };
    auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    auto json = [](const nlohmann::ordered_json &value) { return Json::toQString(value.dump()); };
    QStringList nav;
    if (m_activeNavItems)
        for (int id : *m_activeNavItems) nav << QString::number(id);
    // A step or message below 0 stands for none and is printed as null before the cast, so -1 is
    // never turned into an enum value.
    const QStringList entries{
        QStringLiteral("isOffline: ") + flag(isOffline()),
        QStringLiteral("pinError: ") + text(pinError()),
        QStringLiteral("mode: ") + mode(),
        QStringLiteral("selectedIndex: ") + QString::number(selectedIndex()),
        QStringLiteral("isLoading: ") + flag(isLoading()),
        QStringLiteral("isDark: ") + flag(isDark()),
        QStringLiteral("initialData: ") + (m_initialData ? json(m_initialData->toJson()) : QStringLiteral("null")),
        QStringLiteral("loadingInitialData: ") + flag(loadingInitialData()),
        QStringLiteral("hasApiUrl: ") + flag(hasApiUrl()),
        QStringLiteral("mustRefresh: ") + flag(mustRefresh()),
        QStringLiteral("version: ") + version(),
        QStringLiteral("proceedToApp: ") + flag(proceedToApp()),
        QStringLiteral("page: ") + text(page()),
        QStringLiteral("showNotAvailable: ") + flag(showNotAvailable()),
        QStringLiteral("isGroupMode: ") + flag(isGroupMode()),
        QStringLiteral("groupType: ") + groupType(),
        QStringLiteral("waitingToDelete: ") + flag(waitingToDelete()),
        QStringLiteral("orderSettingsAction: ") + orderSettingsAction(),
        QStringLiteral("breadcrumbs: [") + breadcrumbs().join(QStringLiteral(", ")) + QStringLiteral("]"),
        QStringLiteral("snackMessage: ") + (m_snackMessage ? json(m_snackMessage->toJson()) : QStringLiteral("null")),
        QStringLiteral("defaultLanguage: ") +
            (m_defaultLanguage ? json(m_defaultLanguage->toJson()) : QStringLiteral("null")),
        QStringLiteral("activeNavItems: ") +
            (m_activeNavItems ? QStringLiteral("[") + nav.join(QStringLiteral(", ")) + QStringLiteral("]")
                              : QStringLiteral("null")),
        QStringLiteral("shouldRefresh: ") + flag(shouldRefresh()),
        QStringLiteral("appSettings: ") + json(m_appSettings.toJson()),
        QStringLiteral("preferences: ") + json(m_preferences.toJson()),
        QStringLiteral("isMobile: ") + flag(isMobile()),
        QStringLiteral("isLoadingNav: ") + flag(isLoadingNav()),
        QStringLiteral("allowDiscounts: ") + flag(allowDiscounts()),
        QStringLiteral("showEndOfShift: ") + flag(showEndOfShift()),
        QStringLiteral("showCashierDeposit: ") + flag(showCashierDeposit()),
        QStringLiteral("latestVersion: ") + latestVersion(),
        QStringLiteral("cardPaymentTimeLimit: ") +
            (m_cardPaymentTimeLimit ? QString::number(*m_cardPaymentTimeLimit) : QStringLiteral("null")),
        QStringLiteral("isAuth: ") + flag(isAuth()),
        QStringLiteral("apiUrl: ") + text(apiUrl()),
        // The token itself never goes into a dump.
        QStringLiteral("token: ") + (token().isEmpty() ? QStringLiteral("null") : QStringLiteral("<set>")),
        QStringLiteral("apiUrlIsHealthy: ") + flag(apiUrlIsHealthy()),
        QStringLiteral("authError: ") + text(authError()),
        QStringLiteral("permissionToken: ") + (permissionToken().isEmpty() ? QStringLiteral("null") : QStringLiteral("<set>")),
        QStringLiteral("accessGranted: ") + flag(accessGranted()),
        QStringLiteral("step: ") + (step() < 0 ? QStringLiteral("null") : AuthSteps::toString(AuthSteps::Value(step()))),
        QStringLiteral("stepMessage: ") +
            (stepMessage() < 0 ? QStringLiteral("null") : AuthMessages::toString(AuthMessages::Value(stepMessage()))),
        QStringLiteral("fullName: ") + text(fullName()),
        QStringLiteral("branchName: ") + text(branchName()),
        QStringLiteral("appIsLoading: ") + flag(appIsLoading()),
        QStringLiteral("initializeStarted: ") + flag(initializeStarted()),
        QStringLiteral("deviceName: ") + text(deviceName()),
        QStringLiteral("deviceId: ") + text(deviceId()),
        QStringLiteral("userRights: [") + userRights().join(QStringLiteral(", ")) + QStringLiteral("]"),
    };
    return entries.join(QStringLiteral(",\n")) + QStringLiteral("\n    ");
}

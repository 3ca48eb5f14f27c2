#pragma once
// The application store: what the whole application shares (working mode, page of the main screen, initial
// data of the last sign-in, preferences and settings, language, theme, narrow-window flag, the user's
// capability flags, the pending notice), the page switch, sign-in and sign-out, and the shift tools.
// The authentication state itself lives in AuthStateManager; the store mirrors it so that screens read one
// store.
//
// Asynchronous actions are coroutines for C++ callers (`co_await app->setSelectedIndex(1)`); QML starts them
// with the matching `start...` invokable, which does not wait.

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "app_export.h"
#include "app_service.h"
#include "app_settings_model.h"
#include "initial_data_model.h"
#include "language_list_model.h"
#include "order_model.h"
#include "observable.h"
#include "preferences_model.h"
#include "revenue_by_user_model.h"
#include "secure_storage.h"
#include "service_locator.h"
#include "snack_message_model.h"

class AuthStateManager;
class OrderViewModel;
class ProductCategoryViewModel;
class TableCategoryViewModel;

class APP_EXPORT AppViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(AppViewModel)

    OBSERVABLE_RO(bool, isOffline, setIsOfflineValue, false)
    OBSERVABLE_RO(QString, pinError, setPinErrorValue, QString())
    OBSERVABLE_RO(QString, mode, setModeValue, QString("dineIn"))
    OBSERVABLE_RO(int, selectedIndex, setSelectedIndexValue, 0)
    OBSERVABLE_RO(bool, isLoading, setIsLoadingValue, false)
    OBSERVABLE_RO(bool, isDark, setIsDark, false)
    Q_PROPERTY(bool hasInitialData READ hasInitialData NOTIFY initialDataChanged)
    OBSERVABLE_RO(bool, loadingInitialData, setLoadingInitialData, false)
    OBSERVABLE_RO(bool, hasApiUrl, setHasApiUrl, false)
    OBSERVABLE_RO(bool, mustRefresh, setMustRefresh, false)
    OBSERVABLE_RO(QString, version, setVersion, QString(""))
    OBSERVABLE_RO(bool, proceedToApp, setProceedToApp, false)
    OBSERVABLE_RO(QString, page, setPageValue, QString())
    OBSERVABLE_RO(bool, showNotAvailable, setShowNotAvailable, false)
    OBSERVABLE_RO(bool, isGroupMode, setIsGroupMode, true)
    OBSERVABLE_RO(QString, groupType, setGroupType, QString("time"))
    OBSERVABLE_RO(bool, waitingToDelete, setWaitingToDelete, false)
    OBSERVABLE_RO(QString, orderSettingsAction, setOrderSettingsAction, QString("main"))
    OBSERVABLE_RO(QStringList, breadcrumbs, setBreadcrumbs, {})
    // Told of every notice posted, also of one equal to the last.
    Q_PROPERTY(SnackMessageModel snackMessage READ qmlSnackMessage NOTIFY snackMessageChanged)
    Q_PROPERTY(bool hasSnackMessage READ hasSnackMessage NOTIFY snackMessageChanged)
    // Code and id of the machine's language; QML reads "" for both while none is chosen.
    Q_PROPERTY(LanguageListModel defaultLanguage READ qmlDefaultLanguage NOTIFY defaultLanguageChanged)
    Q_PROPERTY(bool hasDefaultLanguage READ hasDefaultLanguage NOTIFY defaultLanguageChanged)
    // The language id of requests.
    Q_PROPERTY(qint64 langId READ langId NOTIFY langIdChanged)
    // A list of entry ids, or null while none was read.
    Q_PROPERTY(QVariant activeNavItems READ qmlActiveNavItems NOTIFY activeNavItemsChanged)
    OBSERVABLE_RO(bool, shouldRefresh, setShouldRefresh, false)
    Q_PROPERTY(AppSettingsModel appSettings READ appSettings NOTIFY appSettingsChanged)
    Q_PROPERTY(PreferencesModel preferences READ preferences NOTIFY preferencesChanged)
    OBSERVABLE(bool, isMobile, setIsMobile, false)
    OBSERVABLE_RO(bool, isLoadingNav, setIsLoadingNav, false)
    OBSERVABLE_RO(bool, allowDiscounts, setAllowDiscounts, false)
    OBSERVABLE_RO(bool, showEndOfShift, setShowEndOfShift, false)
    OBSERVABLE_RO(bool, showCashierDeposit, setShowCashierDeposit, false)
    OBSERVABLE_RO(QString, latestVersion, setLatestVersion, QString(""))
    // Seconds, or null when the branch sets no limit.
    Q_PROPERTY(QVariant cardPaymentTimeLimit READ qmlCardPaymentTimeLimit NOTIFY cardPaymentTimeLimitChanged)
    // The languages of the initial data, as {key, value} entries, for the language menu.
    Q_PROPERTY(QVariantList languages READ languages NOTIFY initialDataChanged)

    // Mirrors of AuthStateManager.
    Q_PROPERTY(bool isAuth READ isAuth NOTIFY isAuthChanged)
    Q_PROPERTY(QString apiUrl READ apiUrl NOTIFY apiUrlChanged)
    Q_PROPERTY(QString token READ token NOTIFY tokenChanged)
    Q_PROPERTY(bool apiUrlIsHealthy READ apiUrlIsHealthy NOTIFY apiUrlIsHealthyChanged)
    Q_PROPERTY(QString authError READ authError NOTIFY authErrorChanged)
    Q_PROPERTY(QString permissionToken READ permissionToken NOTIFY permissionTokenChanged)
    Q_PROPERTY(bool accessGranted READ accessGranted NOTIFY accessGrantedChanged)
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(int stepMessage READ stepMessage NOTIFY stepMessageChanged)
    Q_PROPERTY(QString fullName READ fullName NOTIFY fullNameChanged)
    Q_PROPERTY(QString branchName READ branchName NOTIFY branchNameChanged)
    Q_PROPERTY(bool appIsLoading READ appIsLoading NOTIFY appIsLoadingChanged)
    Q_PROPERTY(bool initializeStarted READ initializeStarted NOTIFY initializeStartedChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY deviceIdChanged)
    Q_PROPERTY(QStringList userRights READ userRights NOTIFY userRightsChanged)

public:
    explicit AppViewModel(QObject *parent = nullptr);

    // ---- values without a plain observable form
    const std::optional<InitialDataModel> &initialData() const { return m_initialData; }
    bool hasInitialData() const { return m_initialData.has_value(); }
    void setInitialData(std::optional<InitialDataModel> data);

    const std::optional<SnackMessageModel> &snackMessage() const { return m_snackMessage; }
    bool hasSnackMessage() const { return m_snackMessage.has_value(); }

    const std::optional<LanguageListModel> &defaultLanguage() const { return m_defaultLanguage; }
    bool hasDefaultLanguage() const { return m_defaultLanguage.has_value(); }
    void setDefaultLanguage(std::optional<LanguageListModel> language);
    qint64 langId() const;

    const std::optional<QList<int>> &activeNavItems() const { return m_activeNavItems; }
    void setActiveNavItems(std::optional<QList<int>> items);

    AppSettingsModel appSettings() const { return m_appSettings; }
    PreferencesModel preferences() const { return m_preferences; }
    // What the screens lay out with before the machine's stored preferences are read.
    static PreferencesModel initialPreferences();
    std::optional<int> cardPaymentTimeLimit() const { return m_cardPaymentTimeLimit; }
    void setCardPaymentTimeLimit(std::optional<int> seconds);
    QVariantList languages() const;

    bool isAuth() const;
    QString apiUrl() const;
    QString token() const;
    bool apiUrlIsHealthy() const;
    QString authError() const;
    QString permissionToken() const;
    bool accessGranted() const;
    int step() const;
    int stepMessage() const;
    QString fullName() const;
    QString branchName() const;
    bool appIsLoading() const;
    bool initializeStarted() const;
    QString deviceName() const;
    QString deviceId() const;
    QStringList userRights() const;

    // ---- page switching
    QCoro::Task<> setSelectedIndex(int index);
    QCoro::Task<> setMode(QString mode);
    QCoro::Task<> changeMode();
    // False while leaving would drop unsent lines of the selected table's local order.
    Q_INVOKABLE bool allowNavigate() const;
    Q_INVOKABLE void removeUnsentProducts();
    Q_INVOKABLE void setOrderSettingAction();
    // Each call replaces the pending notice, also with an equal one, and is announced.
    Q_INVOKABLE void setSnackMessage(const SnackMessageModel &notice);
    Q_INVOKABLE void postNotice(const QString &message, const QString &type, int duration = 4000);
    Q_INVOKABLE void removePermissionToken();
    // Kept for their callers; they change nothing.
    Q_INVOKABLE void setIsLoading(bool value);
    Q_INVOKABLE void setIsOffline(bool value);
    Q_INVOKABLE void setPage(const QString &page);
    Q_INVOKABLE void setPinError(const QString &text);

    // ---- sign-in, initial data and sign-out
    QCoro::Task<> initAuth();
    QCoro::Task<> validateApiUrl(QString url);
    // `context` is the PIN step's screen: the main screen opens only while it still exists (null: always).
    QCoro::Task<> login(QObject *context, QString pin);
    QCoro::Task<> getInitialData();
    QCoro::Task<> getPreferences();
    QCoro::Task<> initialize();
    QCoro::Task<> logOut();
    Q_INVOKABLE void deleteStorage();
    Q_INVOKABLE void resetProceedToApp();
    Q_INVOKABLE void setAuthError(const QString &text);

    // ---- shift tools and settings
    QCoro::Task<> cashierDeposit(double amount);
    QCoro::Task<> fiscalReportPrint(QDateTime date);
    QCoro::Task<std::optional<std::vector<RevenueByUserModel>>> revenueByUser(QDateTime date);
    QCoro::Task<bool> printRevenueByUser(QDateTime date);
    QCoro::Task<> endShift();
    QCoro::Task<> updateActiveNav(int id);
    QCoro::Task<> updateAppLanguage(qint64 languageId);
    Q_INVOKABLE void toggleTheme();
    QCoro::Task<> setPreferences(PreferencesModel preferences);
    QCoro::Task<> setAppSettings(AppSettingsModel settings);

    // QML entries of the asynchronous actions; each starts the action and returns at once.
    Q_INVOKABLE void startSetSelectedIndex(int index);
    // The window turned narrow or wide: the page shown follows where its meaning changes.
    void followWindowWidth();
    Q_INVOKABLE void startSetMode(const QString &mode);
    Q_INVOKABLE void startChangeMode();
    Q_INVOKABLE void startInitAuth();
    Q_INVOKABLE void startValidateApiUrl(const QString &url);
    Q_INVOKABLE void startLogin(QObject *context, const QString &pin);
    Q_INVOKABLE void startInitialize();
    Q_INVOKABLE void startLogOut();
    Q_INVOKABLE void startCashierDeposit(double amount);
    Q_INVOKABLE void startFiscalReportPrint(const QDateTime &date);
    Q_INVOKABLE void startPrintRevenueByUser(const QDateTime &date);
    Q_INVOKABLE void startEndShift();
    Q_INVOKABLE void startUpdateActiveNav(int id);
    Q_INVOKABLE void startUpdateAppLanguage(qint64 languageId);
    Q_INVOKABLE void startSetPreferences(const PreferencesModel &preferences);
    Q_INVOKABLE void startSetAppSettings(const AppSettingsModel &settings);

    // The debugging dump: every value, then every computed value.
    Q_INVOKABLE QString toString() const;

signals:
    void initialDataChanged();
    void snackMessageChanged();
    void defaultLanguageChanged();
    void langIdChanged();
    void activeNavItemsChanged();
    void appSettingsChanged();
    void preferencesChanged();
    void cardPaymentTimeLimitChanged();

    void isAuthChanged();
    void apiUrlChanged();
    void tokenChanged();
    void apiUrlIsHealthyChanged();
    void authErrorChanged();
    void permissionTokenChanged();
    void accessGrantedChanged();
    void stepChanged();
    void stepMessageChanged();
    void fullNameChanged();
    void branchNameChanged();
    void appIsLoadingChanged();
    void initializeStartedChanged();
    void deviceNameChanged();
    void deviceIdChanged();
    void userRightsChanged();

    // Navigation requests for the router: the main screen after a sign-in, a single start screen after
    // sign-out and reset.
    void openMainScreen();
    void openStartScreen();

private:
    AuthStateManager *auth() const;
    TableCategoryViewModel *tables() const;
    ProductCategoryViewModel *catalogue() const;
    OrderViewModel *orders() const;
    // The first local order of the selected table, or null.
    OrderModelPtr selectedTableLocalOrder() const;
    void connectAuthState();
    void applyBranchSettings(const InitialDataModel &data);
    // Every text, the language of requests and the stored choice take the language at once.
    void switchLanguage(const QString &code, const QString &id);
    void setPreferencesValue(const PreferencesModel &value);
    void setAppSettingsValue(const AppSettingsModel &value);

    std::optional<InitialDataModel> m_initialData;
    std::optional<SnackMessageModel> m_snackMessage;
    std::optional<LanguageListModel> m_defaultLanguage;
    std::optional<QList<int>> m_activeNavItems;
    AppSettingsModel m_appSettings = SecureStorage::defaultAppSettings();
    PreferencesModel m_preferences = initialPreferences();
    std::optional<int> m_cardPaymentTimeLimit;
    QPointer<AuthStateManager> m_auth;

    QVariant qmlActiveNavItems() const;
    QVariant qmlCardPaymentTimeLimit() const;
    SnackMessageModel qmlSnackMessage() const { return m_snackMessage.value_or(SnackMessageModel{}); }
    LanguageListModel qmlDefaultLanguage() const { return m_defaultLanguage.value_or(LanguageListModel{}); }
};

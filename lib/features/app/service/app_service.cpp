/*
 * Sends the sign-in, start-up, report and cashier requests and turns each answer into a model or a
 * bool. Requests whose reply is read go through send(), the others through succeeds(); both hand
 * over to apiClient(). A response that is not ok comes back as nullopt or false. Only login() also
 * reports the reason, by writing it to the AppViewModel through setSignInError().
 */
#include "app_service.h"

#include "api_client.h"
#include "app_viewmodel.h"
#include "reply_reader.h"
#include "service_locator.h"

namespace {
// A present text is never null, so "" (a reply without "ErrorCode") stays apart from none (no reply).
void setSignInError(const std::optional<QString> &text) {
    auto *app = ServiceLocator::get<AppViewModel>();
    if (!app) return;
    // Three cases: no text gives a null QString, which clears the error; a null text becomes "",
    // which is empty but not null; other texts pass unchanged.
    app->setAuthError(text ? (text->isNull() ? QStringLiteral("") : *text) : QString());
}

nlohmann::ordered_json dateBody(const QDateTime &date) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["Date"] = AppService::formatDate(date).toStdString();
    return body;
}

// Starts a request outside any co_await expression: GCC 12 may destroy temporaries of such an expression
// twice, which a JSON body does not survive.
QCoro::Task<ClientResponseModel> send(const char *verb, const char *path, std::optional<nlohmann::ordered_json> body = {},
                                      bool deferBody = false) {
    ApiOptions options;
    options.data = std::move(body);
    options.deferBody = deferBody;
    return apiClient(QString::fromLatin1(verb), QString::fromLatin1(path), std::move(options));
}

// For the requests whose answer is only success or failure: the body is not read.
QCoro::Task<bool> succeeds(const char *verb, const char *path, std::optional<nlohmann::ordered_json> body = {}) {
    ApiOptions options;
    options.data = std::move(body);
    options.ignoreBody = true;
    // Built in a statement of its own and then awaited, for the same reason as in send().
    auto request = apiClient(QString::fromLatin1(verb), QString::fromLatin1(path), std::move(options));
    const auto response = co_await std::move(request);
    co_return response.ok();
}

// A row that names no user and holds no figure is not a row of the report.
bool holdsSomething(const RevenueByUserModel &row) {
    // A receipt count of 0 keeps a row, as it is present, while amounts of 0 do not: a missing
    // amount and 0.0 are treated alike.
    const bool named = row.userId || row.firstName || row.lastName || row.displayName || row.date;
    const bool counted = row.numberOfReceipt.has_value();
    for (const auto &amount : {row.totalAmount, row.cashAmount, row.cardAmount, row.creditAmount, row.depositAmount,
                               row.irisAmount, row.tipAmount})
        if (amount.value_or(0.0) != 0.0) return true;
    return named || counted;
}

// Keeps a right that is not a string as its JSON text, so the number 12 becomes "12".
QString rightText(const nlohmann::json &value) {
    if (value.is_string()) return Json::toQString(value.get<std::string>());
    return Json::toQString(value.dump());
}
} // namespace

AppService &appService() {
    static AppService service;
    return service;
}

// Local time without an offset: noon UTC on a machine two hours ahead is sent as 14:00:00.
QString AppService::formatDate(const QDateTime &date) {
    return date.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// The texts are taken by value because a coroutine may outlive the caller's variables once it
// suspends.
QCoro::Task<std::optional<AuthModel>> AppService::login(QString deviceId, QString deviceName, QString pin) const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["pin"] = pin.toStdString();
    body["deviceName"] = deviceName.toStdString();
    body["deviceId"] = deviceId.toStdString();
    auto request = send("post", "User/loginWithPin", body);
    const auto response = co_await std::move(request);
    if (!response.ok()) {
        setSignInError(response.errorMessage);
        co_return std::nullopt;
    }
    const nlohmann::json &reply = response.body();
    AuthModel model;
    // A reply that is not an object leaves the model empty and so ends in the token check below,
    // like a reply without a token.
    if (reply.is_object()) {
        if (auto it = reply.find("UserRights"); it != reply.end() && it->is_array())
            for (const auto &right : *it) model.userRights << rightText(right);
        if (auto it = reply.find("UserSettings"); it != reply.end() && it->is_array())
            for (const auto &entry : *it)
                if (auto setting = UserSettingsModel::fromJson(entry)) model.userSettings.push_back(*setting);
        // Treats a value of another type as missing. The captured reply belongs to `response`,
        // which lives until the coroutine ends.
        auto textOf = [&reply](const char *key) -> std::optional<QString> {
            auto it = reply.find(key);
            if (it == reply.end() || !it->is_string()) return std::nullopt;
            return Json::toQString(it->get<std::string>());
        };
        model.accessToken = textOf("AccessToken").value_or(QString());
        model.fullName = textOf("FullName");
        model.branchName = textOf("BranchName");
    }
    // Covers a token that is missing, empty or not a string, and so keeps the promise that
    // AuthModel's token is never empty.
    if (model.accessToken.isEmpty()) {
        setSignInError(QStringLiteral("no access token"));
        co_return std::nullopt;
    }
    // Clears the error of an earlier attempt, only once nothing can fail any more.
    setSignInError(std::nullopt);
    co_return model;
}

QCoro::Task<std::optional<CapabilitiesModel>> AppService::getUserCapabilities() const {
    auto request = send("get", "User/GetUserCapabilities");
    const auto response = co_await std::move(request);
    if (!response.ok()) co_return std::nullopt;
    co_return CapabilitiesModel::fromJson(response.body());
}

QCoro::Task<std::optional<InitialDataModel>> AppService::getInitialData() const {
    auto request = send("get", "Initialize");
    const auto response = co_await std::move(request);
    if (!response.ok()) co_return std::nullopt;
    co_return InitialDataModel::fromJson(response.body());
}

QCoro::Task<std::optional<std::vector<RevenueByUserModel>>> AppService::revenueByUser(QDateTime date) const {
    // The last argument sets deferBody, which leaves the body to the reader below. The response is
    // not const, as it is moved there.
    auto request = send("post", "FiscalReport/RevenueByUser", dateBody(date), true);
    auto response = co_await std::move(request);
    // Read off the window's thread; a reply that is not a list is a failure, a row that does not read is left out.
    co_return co_await reply_reader::readEntries<RevenueByUserModel>(std::move(response), holdsSomething);
}

QCoro::Task<bool> AppService::fiscalPrintRevenueByUser(QDateTime date) const {
    // Not a coroutine itself; it passes on the task of succeeds(), which holds the body by value,
    // so the temporary may go.
    return succeeds("post", "FiscalReport/PrintRevenueByUser", dateBody(date));
}

QCoro::Task<bool> AppService::fiscalReport(QDateTime date) const {
    return succeeds("post", "FiscalReport/PrintDailyFiscalReport", dateBody(date));
}

QCoro::Task<bool> AppService::cashierDeposit(double amount) const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    // Sent as given; a zero or negative amount is not held back here.
    body["CashAmount"] = amount;
    return succeeds("post", "User/CashierDeposit", body);
}

QCoro::Task<bool> AppService::endOfShift() const { return succeeds("get", "User/CashierLogout"); }

#pragma once
// A small sample restaurant served over HTTP with in-memory state, for running the client and for end-to-end
// tests. Each feature adds its requests from a file of its own through `DemoRoutes::add`.

#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "test_server.h"

struct DemoOptions {
    QString pin = QStringLiteral("1234");
    // Whether the branch requires the number of persons before a free table is opened.
    bool personsMandatory = false;
};

class DemoBackend {
public:
    explicit DemoBackend(DemoOptions options = {});
    ~DemoBackend();

    quint16 start(quint16 port = 0);
    QString baseUrl() const { return m_server->baseUrl(); }
    TestServer &server() { return *m_server; }
    const DemoOptions &options() const { return m_options; }

    // The bearer token handed out at sign-in; requests other than sign-in and health must carry it.
    static QString accessToken() { return QStringLiteral("demo-access-token"); }
    bool isAuthorized(const RecordedRequest &request) const;
    // The server's warning on an order whose order form is not printed yet; the client asks with it before
    // paying, and the mark as printed takes it away.
    static std::string orderFormWarning() {
        return "Το δελτίο παραγγελίας δεν έχει εκτυπωθεί. Να σημειωθεί ως εκτυπωμένο;";
    }
    static ScriptedReply unauthorized();

    // The language id a reply leads its texts with: the request's "?lng=", else the one asked for last (the
    // signed-in user's own until the client asks for another).
    int languageOf(const RecordedRequest &request);
    // The node with every list of texts ({"Language", "Text"} objects) led by the language's entry.
    static nlohmann::json ledBy(nlohmann::json node, int languageId);

    // Shared state any feature may keep (tables' orders, held takeaway orders, receipts ...).
    nlohmann::json &state() { return m_state; }

private:
    DemoOptions m_options;
    std::unique_ptr<TestServer> m_server;
    nlohmann::json m_state = nlohmann::json::object();
};

namespace DemoReceipts {
// Keeps the receipt a payment issued for `order` (its lines, payments and totals as they stand) and returns
// its number (`number`, or the next one when 0). `tableId` is "" for a takeaway; the receipt names the table
// in the language of whoever reads it.
int issue(DemoBackend &backend, const nlohmann::json &order, int orderOrigin, const std::string &tableId,
          int number = 0);
// Takes the next receipt number (a card payment's receipt keeps it until the terminal reports it through).
int nextNumber(DemoBackend &backend);
} // namespace DemoReceipts

namespace DemoTables {
// The table's order leaves it (paid, deleted, moved or merged away): the order book forgets it, and the
// temporary name given to the table goes with it.
void release(DemoBackend &backend, const std::string &tableId);
// The table's name in the language (its first name when it has none in it); the id for an unknown table.
std::string tableName(DemoBackend &backend, const std::string &tableId, int languageId);
} // namespace DemoTables

namespace DemoRoutes {
using Installer = std::function<void(DemoBackend &)>;
// Called from a static initialiser in each routes file; returns true so it can initialise a constant.
bool add(const char *name, Installer installer);
void installAll(DemoBackend &backend);
} // namespace DemoRoutes

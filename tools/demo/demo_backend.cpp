/*
 * Builds a demo server whose request handling comes from installers collected beforehand.
 * DemoRoutes::add appends to a process-wide list, and the DemoBackend constructor runs that list
 * in the order added, so an installer added later does not reach an existing backend. For replies,
 * languageOf picks and remembers a language id, and ledBy reorders texts for such an id.
 */
#include "demo_backend.h"

#include <QUrlQuery>
#include <algorithm>
#include <vector>

namespace {
std::vector<std::pair<const char *, DemoRoutes::Installer>> &installers() {
    // Local to the function so that the list exists as soon as a static initialiser in another
    // file calls add, whatever order the files initialise in.
    static std::vector<std::pair<const char *, DemoRoutes::Installer>> list;
    return list;
}
} // namespace

bool DemoRoutes::add(const char *name, Installer installer) {
    installers().emplace_back(name, std::move(installer));
    return true;
}

void DemoRoutes::installAll(DemoBackend &backend) {
    for (auto &entry : installers()) entry.second(backend);
}

DemoBackend::DemoBackend(DemoOptions options)
    : m_options(std::move(options)), m_server(std::make_unique<TestServer>()) {
    DemoRoutes::installAll(*this);
}

DemoBackend::~DemoBackend() = default;

quint16 DemoBackend::start(quint16 port) { return m_server->start(port); }

bool DemoBackend::isAuthorized(const RecordedRequest &request) const {
    return request.header("Authorization") == ("Bearer " + accessToken()).toUtf8();
}

ScriptedReply DemoBackend::unauthorized() { return ScriptedReply::json({{"ErrorCode", "Unauthorized"}}, 401); }

int DemoBackend::languageOf(const RecordedRequest &request) {
    bool ok = false;
    const int asked = QUrlQuery(request.query).queryItemValue(QStringLiteral("lng")).toInt(&ok);
    // A missing or non-numeric "lng" leaves the remembered language alone.
    if (ok) m_state["language"] = asked;
    return m_state.value("language", 1);
}

nlohmann::json DemoBackend::ledBy(nlohmann::json node, int languageId) {
    if (node.is_array()) {
        const bool textList = !node.empty() && std::all_of(node.begin(), node.end(), [](const nlohmann::json &e) {
            return e.is_object() && e.contains("Language") && e.contains("Text");
        });
        if (textList)
            std::stable_sort(node.begin(), node.end(), [languageId](const nlohmann::json &a, const nlohmann::json &b) {
                // A match sorts first and the stable sort keeps the rest in order: languages 1, 2,
                // 3 led by 2 become 2, 1, 3.
                return (a["Language"] == languageId) > (b["Language"] == languageId);
            });
        else
            for (auto &element : node) element = ledBy(std::move(element), languageId);
    } else if (node.is_object()) {
        for (auto &[key, value] : node.items()) value = ledBy(std::move(value), languageId);
    }
    return node;
}

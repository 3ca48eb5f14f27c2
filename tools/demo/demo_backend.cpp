#include "demo_backend.h"

#include <vector>

namespace {
std::vector<std::pair<const char *, DemoRoutes::Installer>> &installers() {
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

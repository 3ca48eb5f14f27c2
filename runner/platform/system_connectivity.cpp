#include "system_connectivity.h"

#include <QNetworkInformation>

namespace {
class NetworkInformationConnectivity : public ConnectivityService {
public:
    explicit NetworkInformationConnectivity(QNetworkInformation *info) : m_info(info) {
        QObject::connect(info, &QNetworkInformation::reachabilityChanged, this,
                         [this](QNetworkInformation::Reachability) { emit onlineChanged(isOnline()); });
    }
    bool isOnline() const override {
        const auto r = m_info->reachability();
        // Unknown means the backend cannot tell; do not claim the machine is offline then.
        return r == QNetworkInformation::Reachability::Online || r == QNetworkInformation::Reachability::Unknown;
    }

private:
    QNetworkInformation *m_info;
};
} // namespace

std::shared_ptr<ConnectivityService> makeSystemConnectivity() {
    if (QNetworkInformation::loadDefaultBackend() || QNetworkInformation::loadBackendByName(QStringLiteral("glib"))) {
        if (auto *info = QNetworkInformation::instance())
            return std::make_shared<NetworkInformationConnectivity>(info);
    }
    return std::make_shared<ManualConnectivityService>(true);
}

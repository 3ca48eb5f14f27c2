#include "system_connectivity.h"

#include <QNetworkInformation>

namespace {
// The system's backend is loaded at the first question, not at start-up: finding and loading its plugin (and
// the D-Bus connection it tries) takes several milliseconds before the window's first frame, and only the
// main screen, after the sign-in, asks. Changes are reported from then on.
class NetworkInformationConnectivity : public ConnectivityService {
public:
    bool isOnline() const override {
        QNetworkInformation *info = const_cast<NetworkInformationConnectivity *>(this)->backend();
        // No backend: the fixed "online" of a machine that cannot tell.
        if (!info) return true;
        const auto r = info->reachability();
        // Unknown means the backend cannot tell; do not claim the machine is offline then.
        return r == QNetworkInformation::Reachability::Online || r == QNetworkInformation::Reachability::Unknown;
    }

private:
    QNetworkInformation *backend() {
        if (m_tried) return m_info;
        m_tried = true;
        if (QNetworkInformation::loadDefaultBackend() || QNetworkInformation::loadBackendByName(QStringLiteral("glib")))
            m_info = QNetworkInformation::instance();
        if (m_info)
            QObject::connect(m_info, &QNetworkInformation::reachabilityChanged, this,
                             [this](QNetworkInformation::Reachability) { emit onlineChanged(isOnline()); });
        return m_info;
    }

    bool m_tried = false;
    QNetworkInformation *m_info = nullptr;
};
} // namespace

std::shared_ptr<ConnectivityService> makeSystemConnectivity() { return std::make_shared<NetworkInformationConnectivity>(); }

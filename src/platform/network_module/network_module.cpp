// The connection-state module, on Qt Network's QNetworkInformation.
#include "platform/modules.h"

#include <QNetworkInformation>

extern "C" Q_DECL_EXPORT int vmr_connection_medium()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadDefaultBackend();
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info || info->reachability() == QNetworkInformation::Reachability::Disconnected
        || info->reachability() == QNetworkInformation::Reachability::Unknown)
        return 0;
    return info->transportMedium() == QNetworkInformation::TransportMedium::Cellular ? 1 : 2;
}

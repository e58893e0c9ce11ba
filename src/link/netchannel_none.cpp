#include "netchannel.h"

#include "linkmessages.h"

// This build has no network module: network ports are refused.
std::unique_ptr<QIODevice> OpenNetworkChannel(const QString& name, QString& failure)
{
    failure = LinkText(MSG_NET_UNAVAILABLE).arg(name);
    return nullptr;
}

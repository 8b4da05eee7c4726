/*
 * Routes every desktop open through one function-local hook: when a hook is set, it alone receives
 * the address.
 */
#include "urlopener.h"

#include <QDesktopServices>

namespace {
UrlOpener::Hook &hook()
{
    static UrlOpener::Hook h;
    return h;
}
} // namespace

bool UrlOpener::open(const QUrl &url)
{
    if (hook())
        return hook()(url);
    return QDesktopServices::openUrl(url);
}

void UrlOpener::setTestHook(Hook h)
{
    hook() = std::move(h);
}

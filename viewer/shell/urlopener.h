#pragma once

#include <QUrl>

#include <functional>

// The one way the viewer hands a folder, a document or a web link to the desktop.
// Tests install a hook that receives the address instead of the desktop. GUI thread only.
class UrlOpener
{
public:
    using Hook = std::function<bool(const QUrl &)>;

    // Opens the address with the desktop's default handler (or gives it to the hook).
    static bool open(const QUrl &url);
    // An empty hook restores the desktop.
    static void setTestHook(Hook hook);
};

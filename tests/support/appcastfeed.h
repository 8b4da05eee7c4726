#pragma once

// Appcast documents for update-checker tests, written out by hand as a feed server would.

#include <QByteArray>

namespace AppcastFeed {

// An RSS document with a channel title and link, then the given items.
inline QByteArray document(const QByteArray &items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\""
           " xmlns:updater=\"http://quorell.test/xml-namespaces/updater\">\n"
           "<channel>\n"
           "<title>Tessaron4 updates</title>\n"
           "<link>http://quorell.test/channel</link>\n" +
           items + "</channel>\n</rss>\n";
}

// One item offering a version for a platform.
inline QByteArray item(const QByteArray &version, const QByteArray &notesUrl, const QByteArray &downloadUrl,
                       const QByteArray &platform = "linux")
{
    return "<item>\n"
           "<title>Tessaron4 " +
           version + "</title>\n<sparkle:releaseNotesLink>" + notesUrl +
           "</sparkle:releaseNotesLink>\n<pubDate>Mon, 07 Dec 2026 10:00:00 +0000</pubDate>\n"
           "<enclosure url=\"" +
           downloadUrl + "\" sparkle:version=\"" + version + "\" updater:platform=\"" + platform +
           "\" length=\"1234567\" type=\"application/octet-stream\"/>\n</item>\n";
}

} // namespace AppcastFeed

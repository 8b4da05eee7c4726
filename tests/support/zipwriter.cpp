#include "zipwriter.h"

#include <QFile>

namespace {
void le16(QByteArray &out, quint32 v)
{
    out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

void le32(QByteArray &out, quint32 v)
{
    le16(out, v & 0xFFFF);
    le16(out, v >> 16);
}
} // namespace

ZipWriter &ZipWriter::add(const QString &name, const QByteArray &data)
{
    Entry entry;
    entry.name = name;
    entry.data = data;
    return add(entry);
}

ZipWriter &ZipWriter::add(const Entry &entry)
{
    m_entries << entry;
    return *this;
}

quint32 ZipWriter::crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray ZipWriter::bytes() const
{
    QByteArray out;
    QByteArray central;
    for (const Entry &e : m_entries) {
        const QByteArray name = e.name.toUtf8();
        // qCompress: 4 bytes of length, the zlib header (2), raw deflate, the Adler-32 (4). It
        // gives nothing for no data, which is stored then.
        const bool deflate = e.deflate && !e.data.isEmpty();
        const QByteArray stored = deflate ? qCompress(e.data, 9).mid(6).chopped(4) : e.data;
        const quint32 crc = crc32(e.crcBytes < 0 ? e.data : e.data.left(e.crcBytes));
        const quint64 declared = quint64(e.declaredSize < 0 ? e.data.size() : e.declaredSize);
        const quint32 offset = quint32(out.size());
        // Sizes past 32 bits stand in a ZIP64 extra field of both headers, the fields say 0xFFFFFFFF.
        const bool zip64 = declared >= 0xFFFFFFFFu;
        QByteArray extra;
        if (zip64) {
            le16(extra, 0x0001);
            le16(extra, 16);
            le32(extra, quint32(declared));
            le32(extra, quint32(declared >> 32));
            le32(extra, quint32(stored.size()));
            le32(extra, 0);
        }

        // The fields both headers share, from "version needed" on.
        QByteArray common;
        le16(common, zip64 ? 45 : 20); // version needed: 2.0, 4.5 for ZIP64
        le16(common, 0);               // flags
        le16(common, deflate ? 8 : 0); // method
        le16(common, 0);               // time 00:00:00
        le16(common, (1 << 5) | 1);    // date 1980-01-01
        le32(common, crc);
        le32(common, zip64 ? 0xFFFFFFFFu : quint32(stored.size()));
        le32(common, zip64 ? 0xFFFFFFFFu : quint32(declared));
        le16(common, quint32(name.size()));
        le16(common, quint32(extra.size()));

        le32(out, 0x04034b50);
        out.append(common).append(name).append(extra).append(stored);

        le32(central, 0x02014b50);
        le16(central, (3 << 8) | 20); // made by: Unix, 2.0
        central.append(common);
        le16(central, 0);                      // comment length
        le16(central, 0);                      // disk number
        le16(central, 0);                      // internal attributes
        le32(central, quint32(0100644) << 16); // external: a plain file, rw-r--r--
        le32(central, offset);
        central.append(name).append(extra);
    }
    const quint32 centralOffset = quint32(out.size());
    out.append(central);
    le32(out, 0x06054b50);
    le16(out, 0); // this disk
    le16(out, 0); // disk of the central directory
    le16(out, quint32(m_entries.size()));
    le16(out, quint32(m_entries.size()));
    le32(out, quint32(central.size()));
    le32(out, centralOffset);
    le16(out, 0); // comment length
    return out;
}

bool ZipWriter::write(const QString &path) const
{
    const QByteArray data = bytes();
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

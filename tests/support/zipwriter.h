#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Lays a ZIP archive byte by byte: a local header and the data of each entry, the central
// directory, the end record. An entry's declared size and CRC may differ from its data, as in a
// crafted archive; both headers then declare the same.
class ZipWriter
{
public:
    struct Entry
    {
        QString name;
        QByteArray data; // the content before compression
        bool deflate = true;
        qint64 declaredSize = -1; // -1: the size of the data; 4 GiB and more in a ZIP64 field
        int crcBytes = -1;        // how many leading bytes of the data the CRC covers; -1: all
    };

    ZipWriter &add(const QString &name, const QByteArray &data);
    ZipWriter &add(const Entry &entry);

    QByteArray bytes() const;
    bool write(const QString &path) const;

    static quint32 crc32(const QByteArray &data);

private:
    QList<Entry> m_entries;
};

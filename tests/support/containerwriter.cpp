/*
 * Builds container and record bytes for tests by appending to a QByteArray: ContainerWriter chains
 * calls that add sections after the magic, and Bytes fills fields at fixed offsets, growing with
 * zeros as needed. Every multi-byte number is written little-endian, least significant byte first.
 */
#include "containerwriter.h"

#include <QFile>
#include <QTextCodec>

#include <cstring>

namespace {
void appendU32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}
} // namespace

ContainerWriter::ContainerWriter()
{
    // The six magic bytes plus an explicit NUL make the seven-byte header.
    m_bytes.append("QORZKT", 6);
    m_bytes.append('\0');
}

ContainerWriter &ContainerWriter::section(const QByteArray &name, const QByteArray &data)
{
    // The name length takes a single byte.
    m_bytes.append(char(quint8(name.size())));
    m_bytes.append(name);
    appendU32(m_bytes, quint32(data.size()));
    m_bytes.append(data);
    return *this;
}

ContainerWriter &ContainerWriter::recordSection(const QByteArray &name, quint32 recordSize,
                                                const QList<QByteArray> &records, qint64 count)
{
    QByteArray data;
    appendU32(data, recordSize);
    // Passing a count lets a test write a count that differs from the records given; a record size
    // of 8 with two 8-byte records gives 4 + 4 + 16 = 24 data bytes.
    appendU32(data, quint32(count < 0 ? records.size() : count));
    for (const QByteArray &r : records)
        data.append(r);
    return section(name, data);
}

QByteArray ContainerWriter::formatData(const QByteArray &model, quint16 major, quint16 minor)
{
    Bytes b(36);
    // Bytes starts zero-filled, so a model shorter than 32 bytes is zero-padded and a longer one
    // is cut to 32.
    b.put(0, model.left(32));
    b.u16(32, major);
    b.u16(34, minor);
    return b.data();
}

ContainerWriter &ContainerWriter::formatSection(const QByteArray &model, quint16 major, quint16 minor)
{
    return section("format", formatData(model, major, minor));
}

ContainerWriter &ContainerWriter::raw(const QByteArray &bytes)
{
    m_bytes.append(bytes);
    return *this;
}

bool ContainerWriter::save(const QString &path) const
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(m_bytes) == m_bytes.size();
}

void Bytes::ensure(int end)
{
    // Growing pads with zero bytes; a buffer already long enough is left as it is.
    if (end > m_data.size())
        m_data.append(QByteArray(end - m_data.size(), '\0'));
}

Bytes &Bytes::u8(int offset, quint8 v)
{
    ensure(offset + 1);
    m_data[offset] = char(v);
    return *this;
}

Bytes &Bytes::u16(int offset, quint16 v)
{
    ensure(offset + 2);
    m_data[offset] = char(v & 0xFF);
    m_data[offset + 1] = char(v >> 8);
    return *this;
}

Bytes &Bytes::u32(int offset, quint32 v)
{
    ensure(offset + 4);
    for (int i = 0; i < 4; ++i)
        m_data[offset + i] = char((v >> (8 * i)) & 0xFF);
    return *this;
}

Bytes &Bytes::f32(int offset, float v)
{
    quint32 bits;
    // memcpy copies the float's bit pattern without conversion, so 1.0f is written as 00 00 80 3F.
    std::memcpy(&bits, &v, sizeof bits);
    return u32(offset, bits);
}

Bytes &Bytes::put(int offset, const QByteArray &bytes)
{
    ensure(offset + bytes.size());
    std::memcpy(m_data.data() + offset, bytes.constData(), size_t(bytes.size()));
    return *this;
}

Bytes &Bytes::cp1251(int offset, const QString &text)
{
    QTextCodec *codec = QTextCodec::codecForName("WINDOWS-1251");
    // Without a Windows-1251 codec the text falls back to Latin-1.
    return put(offset, codec ? codec->fromUnicode(text) : text.toLatin1());
}

Bytes &Bytes::erased()
{
    ensure(4);
    for (int i = 0; i < 4; ++i)
        m_data[i] = char(0xFF);
    return *this;
}

QByteArray dateGroup(int year, int month, int day, int hour, int minute, int second)
{
    // Example: 7 Dec 2026 10:00:00 gives 00 00 0A 1A 0C 07.
    const char bytes[6] = {char(second), char(minute), char(hour), char(year - 2000), char(month), char(day)};
    return QByteArray(bytes, 6);
}

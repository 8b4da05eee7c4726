#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Lays out a container log byte by byte, the way the recorders write it:
// "QORZKT\0", then sections back to back (name length, name, data size, data).
// Record sections start with the record size and the record count.
// Nothing here calls the library; tests work their expected values out by hand.
class ContainerWriter
{
public:
    ContainerWriter();

    // A plain section with the given data.
    ContainerWriter &section(const QByteArray &name, const QByteArray &data);
    // A record section; count defaults to the number of records given.
    ContainerWriter &recordSection(const QByteArray &name, quint32 recordSize,
                                   const QList<QByteArray> &records, qint64 count = -1);
    // The 36-byte "format" section: model name (Windows-1251, zero-padded to 32), major, minor.
    ContainerWriter &formatSection(const QByteArray &model, quint16 major, quint16 minor);
    // Raw bytes appended as they stand (for broken containers).
    ContainerWriter &raw(const QByteArray &bytes);

    QByteArray bytes() const { return m_bytes; }
    bool save(const QString &path) const;

    static QByteArray formatData(const QByteArray &model, quint16 major, quint16 minor);

private:
    QByteArray m_bytes;
};

// A fixed-size, zero-filled buffer with little-endian setters, for records and payloads.
class Bytes
{
public:
    explicit Bytes(int size = 0, char fill = 0) : m_data(size, fill) {}

    Bytes &u8(int offset, quint8 v);
    Bytes &u16(int offset, quint16 v);
    Bytes &u32(int offset, quint32 v);
    Bytes &i8(int offset, qint8 v) { return u8(offset, quint8(v)); }
    Bytes &i16(int offset, qint16 v) { return u16(offset, quint16(v)); }
    Bytes &i32(int offset, qint32 v) { return u32(offset, quint32(v)); }
    Bytes &f32(int offset, float v);
    // Raw bytes at an offset (a Windows-1251 text, for instance); grows the buffer if needed.
    Bytes &put(int offset, const QByteArray &bytes);
    // Text in Windows-1251, written at offset (no terminator added).
    Bytes &cp1251(int offset, const QString &text);
    // First four bytes 0xFF: the recorders' mark of an erased record.
    Bytes &erased();

    int size() const { return m_data.size(); }
    QByteArray data() const { return m_data; }
    operator QByteArray() const { return m_data; }

private:
    void ensure(int end);
    QByteArray m_data;
};

// The basic information's 6-byte date group: second, minute, hour, year - 2000, month, day.
QByteArray dateGroup(int year, int month, int day, int hour, int minute, int second);

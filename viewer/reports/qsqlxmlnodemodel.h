#pragma once

#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QSimpleXmlNodeModel>
#include <QString>
#include <QVector>
#include <QXmlName>

class QSqlQuery;

// The tables of the database on the default SQL connection as a read-only XML tree for
// XmlPatterns: <database> holds one <table name="..."> per table, each table one <record> per
// row of its query, each record one element per column with the column's value as text.
// Time-series tables ("tp", "tpchr", "events_log") are limited to their time range, when one is
// given, and their number columns rounded as the table "record_descriptions" says.
// Node indexes carry the node's place: data word and additional word as described in the source.
// Each table's query is made on first use and kept. GUI thread only.
class QSqlXmlNodeModel : public QSimpleXmlNodeModel
{
public:
    typedef QHash<QString, QPair<QDateTime, QDateTime>> TimeRanges;

    QSqlXmlNodeModel(const QXmlNamePool &namePool, const TimeRanges &timeRanges);
    ~QSqlXmlNodeModel() override;

    QUrl documentUri(const QXmlNodeModelIndex &node) const override;
    QXmlNodeModelIndex::NodeKind kind(const QXmlNodeModelIndex &node) const override;
    QXmlNodeModelIndex::DocumentOrder compareOrder(const QXmlNodeModelIndex &first,
                                                   const QXmlNodeModelIndex &second) const override;
    QXmlNodeModelIndex root(const QXmlNodeModelIndex &node) const override;
    QXmlName name(const QXmlNodeModelIndex &node) const override;
    QString stringValue(const QXmlNodeModelIndex &node) const override;
    QVariant typedValue(const QXmlNodeModelIndex &node) const override;

protected:
    QXmlNodeModelIndex nextFromSimpleAxis(SimpleAxis axis, const QXmlNodeModelIndex &origin) const override;
    QVector<QXmlNodeModelIndex> attributes(const QXmlNodeModelIndex &element) const override;

private:
    enum NodeType
    {
        DatabaseNode = 0,
        TableNode = 1,
        RecordNode = 2,
        ValueNode = 3,
        NameAttributeNode = 4,
        IdAttributeNode = 5,
        DateTimeAttributeNode = 6,
        TextNode = 7
    };

    struct Table
    {
        QString name;
        QSqlQuery *query = nullptr;
        QVector<QXmlName> columns;
    };

    static NodeType typeOf(const QXmlNodeModelIndex &node);
    QString tableName(quint64 table) const;
    bool isTimeSeries(quint64 table) const;
    QSqlQuery *tableQuery(quint64 table) const;
    QString selectText(const QString &table) const;
    // Runs the select text, binding the time range of the table when it has one.
    bool prepareAndRun(QSqlQuery &query, const QString &table, bool bindRange) const;
    // The time-frame condition of a table's range over the given date column.
    QString rangeCondition(const QString &table, const QString &column) const;
    // The column expressions of a time-series table, each after ", "; false when the query fails.
    bool columnList(const QString &table, const QString &qualifier, QString *list, QString *error) const;
    QSqlQuery queryByName(const QString &table) const;
    int columnCount(quint64 table) const;

    QVector<QXmlName> nodeNames;
    TimeRanges timeRanges;
    mutable QVector<Table> tables;
};

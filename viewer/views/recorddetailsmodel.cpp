/*
 * Shows one row of a TableModel as a list: each row here is one column there. Each list row has a
 * check column, the column's header caption, and its value at recordRow. Check states live in
 * checks and are set through setFieldColor for plotted fields. Toggling one emits
 * graphVisibilityChanged and refreshes the header check, whose state headerData derives from all
 * entries. Text and foreground come from the table model, so values read as the table shows them.
 */
#include "recorddetailsmodel.h"

#include "tablemodel.h"

RecordDetailsModel::RecordDetailsModel(QObject *parent)
    : QAbstractTableModel(parent), model(nullptr), recordRow(0)
{
}

void RecordDetailsModel::setModel(TableModel *newModel)
{
    // A full reset is needed because the row count follows the new model's column count.
    beginResetModel();
    model = newModel;
    endResetModel();
}

void RecordDetailsModel::setRecordRow(int row)
{
    recordRow = row;
    // Only the value column depends on the record; names and checks stay as they are.
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, 2), index(rows - 1, 2));
}

void RecordDetailsModel::setFieldColor(int column, const QColor &colour)
{
    if (column < 0)
        return;
    // checks grows so that this column has an entry; giving it a colour makes the row checkable
    // and checked.
    if (column >= checks.size())
        checks.resize(column + 1);
    CurveCheck &entry = checks[column];
    entry.checkable = true;
    entry.checked = true;
    entry.colour = colour;
}

const RecordDetailsModel::CurveCheck *RecordDetailsModel::check(int row) const
{
    return row >= 0 && row < checks.size() ? &checks.at(row) : nullptr;
}

bool RecordDetailsModel::isCheckable(int row) const
{
    const CurveCheck *entry = check(row);
    return entry && entry->checkable;
}

bool RecordDetailsModel::isChecked(int row) const
{
    const CurveCheck *entry = check(row);
    return entry && entry->checked;
}

QVariant RecordDetailsModel::valueOf(int modelRow, int column) const
{
    if (!model)
        return QVariant();
    // As the table shows it.
    return model->data(model->index(modelRow, column), Qt::DisplayRole);
}

int RecordDetailsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !model)
        return 0;
    return model->columnCount();
}

int RecordDetailsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant RecordDetailsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    // A name or value cut to the list's width is read whole in its tool tip.
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && column != 0)) {
        if (!model)
            return QVariant();
        // A caption broken into lines for a table header reads on one line in a list row.
        if (column == 1) {
            // Example: "Engine \nspeed" and "Engine\nspeed" both become "Engine speed", with no
            // double blank.
            const QVariant caption = model->headerData(row, Qt::Horizontal, Qt::DisplayRole);
            // Captions that are not strings, including an invalid variant, pass through unchanged.
            if (caption.type() != QVariant::String)
                return caption;
            // The header keeps the blank before each break.
            return caption.toString()
                .replace(QStringLiteral(" \n"), QStringLiteral(" "))
                .replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
        if (column == 2)
            return valueOf(recordRow, row);
        return QVariant();
    }
    // A value that is no number is marked as the table marks it.
    if (role == Qt::ForegroundRole && column == 2 && model)
        return model->data(model->index(recordRow, row), role);
    // Only column 0 carries a check state and a background colour, and only for checkable rows.
    if (column != 0)
        return QVariant();
    const CurveCheck *entry = check(row);
    if (!entry || !entry->checkable)
        return QVariant();
    if (role == Qt::CheckStateRole)
        return entry->checked ? Qt::Checked : Qt::Unchecked;
    // Unchecked rows are drawn grey in place of their curve colour.
    if (role == Qt::BackgroundRole)
        return entry->checked ? entry->colour : QColor(Qt::gray);
    return QVariant();
}

bool RecordDetailsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Other roles and columns go to the base class.
    if (role != Qt::CheckStateRole || index.column() != 0)
        return QAbstractTableModel::setData(index, value, role);
    const int row = index.row();
    if (row < 0 || row >= checks.size() || !checks.at(row).checkable)
        return false;
    checks[row].checked = value.toInt() == Qt::Checked;
    emit dataChanged(index, index);
    // The check in header section 0 sums up every row, so it is told to refresh.
    emit headerDataChanged(Qt::Horizontal, 0, 0);
    // The row number doubles as the table column, that is, the field.
    emit graphVisibilityChanged(uint(row), value.toBool());
    return true;
}

QVariant RecordDetailsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::CheckStateRole) {
        if (section != 0)
            return QVariant();
        qDebug("Requested check state for %d", section);
        // Counts rows that are checked or cannot be checked. For example, three entries, one of
        // them not checkable and one of the other two checked, give 2 of 3, so the header reads
        // partly checked; no entries give Unchecked.
        int count = 0;
        for (const CurveCheck &entry : checks) {
            if (!entry.checkable || entry.checked)
                ++count;
        }
        if (count == 0)
            return Qt::Unchecked;
        return count < checks.size() ? Qt::PartiallyChecked : Qt::Checked;
    }
    if (role == Qt::DisplayRole) {
        switch (section) {
        case 0:
            return QString();
        case 1:
            return tr("Parameter");
        case 2:
            return tr("Value");
        default:
            return QStringLiteral("N/A");
        }
    }
    return QVariant();
}

Qt::ItemFlags RecordDetailsModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    // Every row of column 0 is marked user-checkable, but setData refuses rows without a checkable
    // entry.
    return index.column() == 0 ? base | Qt::ItemIsUserCheckable : base;
}

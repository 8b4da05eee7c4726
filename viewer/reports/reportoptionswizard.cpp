#include "reportoptionswizard.h"
#include "ui_reportoptionswizard.h"

#include "columnsselectiondialog.h"
#include "dbquery.h"
#include "filesection.h"
#include "logformat.h"
#include "reportgenerator.h"
#include "sectionlistarea.h"
#include "tablemodel.h"
#include "wallclock.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSqlQueryModel>
#include <QVBoxLayout>

namespace {
const char *const SectName = "sectName";
const char *const SectNameDialog = "sectNameDialog";
const char *const ItemsSelectDialog = "itemsSelectDialog";
} // namespace

ReportOptionsWizard::ReportOptionsWizard(LogFormat *format, const QString &logPath, QWidget *parent)
    : QWizard(parent), format(format), ui(new Ui::ReportOptionsWizard)
{
    ui->setupUi(this);
    // A log of many sections would make the page taller than the screen: the list scrolls.
    auto *pageLayout = new QVBoxLayout(ui->sectionsSelectWizardPage);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new SectionListArea(ui->sectionsSelectWizardPage);
    scroll->setObjectName(QStringLiteral("sectionsScrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *list = new QWidget(scroll);
    auto *grid = new QGridLayout(list);
    grid->setAlignment(Qt::AlignTop);
    scroll->setWidget(list);
    pageLayout->addWidget(scroll);

    const QList<FileSection *> sections = format ? format->sections : QList<FileSection *>();
    for (int i = 0; i < sections.size(); ++i) {
        FileSection *section = sections.at(i);
        if (!section->show)
            continue;
        auto *box = new QCheckBox(section->description, list);
        box->setChecked(true);
        box->setProperty(SectName, section->table);
        sectionBoxes << box;
        grid->addWidget(box, i, 0);

        if (section->type & FileSection::TimeTableView) {
            auto *button = new QPushButton(tr("Columns"), list);
            auto *dialog = new ColumnsSelectionDialog(section->items, this);
            dialog->setProperty(SectNameDialog, section->table);
            columnDialogs << dialog;
            button->setProperty(ItemsSelectDialog, QVariant::fromValue<QObject *>(dialog));
            connect(button, &QPushButton::clicked, this, &ReportOptionsWizard::ColumnsButtonClicked);
            grid->addWidget(button, i, 1);
        }
    }

    // The list scrolls up and down only: its widest row keeps its room.
    scroll->setMinimumWidth(list->minimumSizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width() + 2 * scroll->frameWidth());

    // The same readings in every zone: Qt's default limits are local times.
    for (QDateTimeEdit *edit : {ui->fromDateTimeEdit, ui->toDateTimeEdit})
        edit->setDateTimeRange(WallClock::earliestEdited(), WallClock::latest());
    if (format && format->FindSection(QStringLiteral("tpchr"))) {
        const QPair<QDateTime, QDateTime> range = fullTimeRange(QStringLiteral("tpchr"));
        from = range.first;
        to = range.second;
    }
    if (from.isValid() && to.isValid()) {
        ui->fromDateTimeEdit->setDateTime(from);
        ui->toDateTimeEdit->setDateTime(to);
        ui->noDatesLabel->hide();
    } else {
        // Without one readable date any range the editors offer holds no record: the choice is
        // closed and says why. The editors still hold the reading they show; Qt's default start
        // is a local time, which a zone ahead of or behind UTC would hold as another reading.
        ui->selectedTimeFrameRadioButton->setEnabled(false);
        for (QDateTimeEdit *edit : {ui->fromDateTimeEdit, ui->toDateTimeEdit}) {
            edit->setDateTime(WallClock::at(QDate(2000, 1, 1), QTime(0, 0)));
            edit->setEnabled(false);
        }
    }

    // The pages grow for what their labels say, in any language: a label of wrapped words is
    // laid out one line high otherwise, its other lines cut.
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->wordWrap())
            label->installEventFilter(this);
    }

    const QFileInfo log(logPath);
    ui->labelTmvFileName->setText(log.fileName());
    ui->labelTmvFileName->setToolTip(logPath);
    // Only the extension goes: a time such as 18.30 in the name stays.
    ui->outputReportNameLineEdit->setText(log.completeBaseName());
    setStartId(0);
    connect(this, &QWizard::currentIdChanged, this, &ReportOptionsWizard::fitCurrentPage);
}

ReportOptionsWizard::~ReportOptionsWizard()
{
    delete ui;
}

QString ReportOptionsWizard::reportFilePath() const
{
    return reportsFolderPath() + QDir::separator() + ui->outputReportNameLineEdit->text() +
           QStringLiteral(".html");
}

QPair<QDateTime, QDateTime> ReportOptionsWizard::timeRange() const
{
    if (timeFrameSelected())
        return qMakePair(ui->fromDateTimeEdit->dateTime(), ui->toDateTimeEdit->dateTime());
    return qMakePair(from, to);
}

QPair<QDateTime, QDateTime> ReportOptionsWizard::timeRange(const QString &table) const
{
    Q_UNUSED(table)
    if (timeFrameSelected())
        return timeRange();
    // "All records" means every record of each table, not the records within the range of "tpchr",
    // and those whose date could not be decoded too.
    return DbQuery::EveryRecord();
}

bool ReportOptionsWizard::timeFrameSelected() const
{
    // A choice closed for want of dates never narrows the report, however it was checked.
    return ui->selectedTimeFrameRadioButton->isEnabled() && ui->selectedTimeFrameRadioButton->isChecked();
}

QStringList ReportOptionsWizard::selectedColumns(const QString &table) const
{
    for (ColumnsSelectionDialog *dialog : columnDialogs) {
        if (dialog->property(SectNameDialog).toString() == table)
            return dialog->selectedColumns();
    }
    return QStringList();
}

QStringList ReportOptionsWizard::selectedSections() const
{
    QStringList names;
    for (QCheckBox *box : sectionBoxes) {
        if (box->isChecked())
            names << box->property(SectName).toString();
    }
    return names;
}

void ReportOptionsWizard::ColumnsButtonClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    auto *dialog =
        qobject_cast<ColumnsSelectionDialog *>(button->property(ItemsSelectDialog).value<QObject *>());
    if (dialog)
        dialog->exec();
}

void ReportOptionsWizard::done(int result)
{
    // A blank name would write the hidden files ".html" and ".pdf".
    if (result == QDialog::Accepted && ui->outputReportNameLineEdit->text().trimmed().isEmpty()) {
        QMessageBox::warning(this, tr("Warning"), tr("Enter a name for the report file."));
        return;
    }
    // The PDF is the same report's second file.
    const QString html = reportFilePath();
    if (result == QDialog::Accepted && (QFileInfo::exists(html) || QFileInfo::exists(reportPdfPath(html)))) {
        const QMessageBox::StandardButton answer =
            QMessageBox::question(this, tr("Warning"), tr("File already exists. Rewrite?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
    }
    QWizard::done(result);
}

bool ReportOptionsWizard::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        const int height = label->heightForWidth(label->width());
        if (height > label->minimumHeight()) {
            label->setMinimumHeight(height);
            // The wizard takes its least size from its pages only as it lays itself out anew,
            // which setting a format does; the window then grows to it.
            QMetaObject::invokeMethod(
                this, [this] { setTitleFormat(titleFormat()); }, Qt::QueuedConnection);
        }
    }
    return QWizard::eventFilter(watched, event);
}

void ReportOptionsWizard::fitCurrentPage()
{
    // The wizard's size hint is its current page's: the window grows to it, so that a page opens
    // with the room it asks (the sections' list every entry), as far as the screen holds it.
    const QRect screenRect = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const QSize wanted = size().expandedTo(sizeHint()).boundedTo(screenRect.size() - frame);
    if (wanted == size())
        return;
    resize(wanted);
    if (!isVisible())
        return;
    // Grown past the screen's lower or right edge, the window moves back onto it.
    const QRect grown(frameGeometry().topLeft(), wanted + frame);
    const QPoint back(qMin(0, screenRect.right() - grown.right()),
                      qMin(0, screenRect.bottom() - grown.bottom()));
    if (!back.isNull())
        move(grown.topLeft() + back);
}

QPair<QDateTime, QDateTime> ReportOptionsWizard::fullTimeRange(const QString &table) const
{
    FileSection *section = format ? format->FindSection(table) : nullptr;
    if (!section)
        return QPair<QDateTime, QDateTime>();
    // The model is only asked for the range; it goes again at once.
    QScopedPointer<QSqlQueryModel> model(section->GetModel());
    auto *tableModel = qobject_cast<TableModel *>(model.data());
    if (!tableModel)
        return QPair<QDateTime, QDateTime>();
    return tableModel->GetFullTimeInterval();
}

#include "recordstimeplot.h"
#include "ui_recordstimeplot.h"

#include "elidingitemdelegate.h"
#include "nestedloopguard.h"
#include "numberscaledraw.h"
#include "plotsamplestore.h"
#include "plotseriesdata.h"
#include "recorddetailsmodel.h"
#include "recordplotcurve.h"
#include "recordplotmagnifier.h"
#include "recordplotpanner.h"
#include "recordplotpicker.h"
#include "storedvalue.h"
#include "tablemodel.h"
#include "timescaledraw.h"
#include "wallclock.h"
#include "wholescaleengine.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_textlabel.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPixmap>
#include <QQueue>
#include <QSplitter>
#include <QSqlQuery>
#include <QStyle>
#include <QTableView>
#include <QThread>
#include <QVarLengthArray>
#include <QtConcurrent>

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The modifiers last seen over the canvas of any plot of the process.
Qt::KeyboardModifiers lastModifiers = Qt::NoModifier;

QVector<QColor> buildPalette()
{
    return {QColor(Qt::red),     QColor(Qt::blue),    QColor(Qt::green),   QColor(Qt::yellow),
            QColor(191, 255, 0), QColor(255, 0, 255), QColor(0, 255, 255), QColor(128, 0, 0),
            QColor(0, 0, 128),   QColor(0, 128, 128), QColor(191, 0, 255), QColor(128, 128, 0),
            QColor(Qt::black)};
}

const QVector<QColor> kPalette = buildPalette();

// The most major ticks of the bottom axis.
constexpr int kMostBottomTicks = 8;

// The finest step of the value axis's ticks, in per cent: six decimals, within those a label may
// have and far above the rounding of a value in double.
constexpr double kFinestValueStep = 1e-6;

// The x values an axis may show: times from 1970-01-01 to the last reading a clock may hold, the
// 32-bit ids.
QwtInterval timeLimits()
{
    return QwtInterval(0.0, double(WallClock::latest().toMSecsSinceEpoch()));
}
const QwtInterval kIdLimits(0.0, 4294967295.0);

// Zooming out ends at a few times the width of the full view about it, within the axis's limits.
QwtInterval zoomBound(const QwtInterval &full, const QwtInterval &limits)
{
    const double width = full.width();
    return QwtInterval(qMin(qMax(full.minValue() - 2 * width, limits.minValue()), full.minValue()),
                       qMax(qMin(full.maxValue() + 2 * width, limits.maxValue()), full.maxValue()));
}

// Rows read into numbers at a time, away from the GUI thread.
constexpr int kBlockRows = 16384;

// The milliseconds since the epoch of a stored record time read as a wall clock: the device's
// digits taken as UTC, so a time the local clock skips or repeats keeps its place whatever zone
// the viewer runs in. False when the text is no date-time.
bool wallClockMsecs(const QByteArray &stored, qint64 *msecs)
{
    const QDateTime reading = WallClock::fromUtf8Text(stored.constData(), stored.size());
    if (!reading.isValid())
        return false;
    *msecs = reading.toMSecsSinceEpoch();
    return true;
}

// A stored text read as every view reads a number (StoredValue::ReadNumber); NaN for a NULL and
// for what is no number, which no curve draws. A plain decimal ("-12.50") is read directly: both
// round it correctly. *decimals gets its digits after the point when it has at most 15 digits in
// all, else -1.
double numberOf(const QByteArray &text, int *decimals = nullptr)
{
    if (decimals)
        *decimals = -1;
    if (text.isNull())
        return std::numeric_limits<double>::quiet_NaN();
    const char *begin = text.constData();
    const char *end = begin + text.size();
    const char *first = begin < end && *begin == '-' ? begin + 1 : begin;
    int digits = 0;
    int fraction = -1;
    bool plain = first < end;
    for (const char *c = first; c < end && plain; ++c) {
        if (*c >= '0' && *c <= '9') {
            ++digits;
            if (fraction >= 0)
                ++fraction;
        } else if (*c == '.' && fraction < 0 && c > first) {
            fraction = 0;
        } else {
            plain = false;
        }
    }
    double value = 0;
    if (plain && fraction != 0 && text.size() <= StoredValue::ShownCharacters) {
        const std::from_chars_result read = std::from_chars(begin, end, value);
        if (read.ec == std::errc() && read.ptr == end) {
            if (decimals)
                *decimals = digits <= 15 ? qMax(fraction, 0) : -1;
            return value;
        }
    }
    if (!StoredValue::ReadNumber(QString::fromUtf8(text), &value))
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

// QString::number(value, 'f', decimals).toDouble() without its allocations. Both round
// correctly; only an exact tie, rounded half up by Qt and half to even by to_chars, could tell
// them apart, and a tie has at most decimals + 1 binary digits after the point.
double roundedTo(double value, int decimals)
{
    if (std::isfinite(value) && std::fabs(value) < 1e15 && decimals <= 15) {
        const double scaled = std::ldexp(value, decimals + 1);
        if (scaled != std::trunc(scaled)) {
            char text[48];
            const auto written =
                std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
            double rounded = 0;
            if (written.ec == std::errc() && std::from_chars(text, written.ptr, rounded).ptr == written.ptr)
                return rounded;
        }
    }
    return QString::number(value, 'f', decimals).toDouble();
}

// Rows of stored texts copied out of the records query, to be read away from it.
struct TextBlock
{
    QByteArray bytes;
    std::vector<int> starts{0}; // one more than the values: each value ends where the next starts
    std::vector<char> nulls;
    int rows = 0;

    void reserve(int byteCount, int values)
    {
        bytes.reserve(byteCount);
        starts.reserve(size_t(values) + 1);
        nulls.reserve(size_t(values));
    }
    void append(const QByteArray &text)
    {
        bytes.append(text);
        starts.push_back(bytes.size());
        nulls.push_back(text.isNull());
    }
    QByteArray at(size_t value) const
    {
        if (nulls[value])
            return QByteArray();
        return QByteArray::fromRawData(bytes.constData() + starts[value], starts[value + 1] - starts[value]);
    }
};

// The samples of a block of rows: the values the table shows, the id and the time.
struct SampleBlock
{
    std::vector<double> values;
    std::vector<uint> ids;
    std::vector<qint64> msecs;
    std::vector<char> timed;
};

// Each text holds the id, the date and then the plotted fields; precision is -1 for a field
// shown as stored, else the decimals it is shown with.
SampleBlock readBlock(const TextBlock &block, const QVector<int> &precision, bool dated)
{
    const int fields = precision.size();
    const size_t columns = size_t(fields) + 2;
    SampleBlock samples;
    samples.values.reserve(size_t(block.rows) * size_t(fields));
    samples.ids.reserve(size_t(block.rows));
    samples.msecs.reserve(size_t(block.rows));
    samples.timed.reserve(size_t(block.rows));
    for (size_t row = 0; row < size_t(block.rows); ++row) {
        const size_t first = row * columns;
        for (int i = 0; i < fields; ++i) {
            // A plain decimal with no more digits than the field shows is its own rounding.
            int decimals = -1;
            const double value = numberOf(block.at(first + 2 + size_t(i)), &decimals);
            const int shown = precision.at(i);
            samples.values.push_back(shown >= 0 && !std::isnan(value) && (decimals < 0 || decimals > shown)
                                         ? roundedTo(value, shown)
                                         : value);
        }
        qint64 msecs = 0;
        samples.timed.push_back(dated && wallClockMsecs(block.at(first + 1), &msecs));
        samples.msecs.push_back(msecs);
        const double id = numberOf(block.at(first));
        samples.ids.push_back(std::isnan(id) ? 0u : uint(id));
    }
    return samples;
}

bool isMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

} // namespace

const QVector<QColor> &RecordsTimePlot::curvePalette()
{
    return kPalette;
}

RecordsTimePlot::RecordsTimePlot(QWidget *parent)
    : QWidget(parent), ui(new Ui::RecordsTimePlot),
      timeScaleDraw(new TimeScaleDraw(QStringLiteral("yyyy-MM-dd\nhh:mm:ss"))),
      details(new RecordDetailsModel(this)), emitting(false)
{
    ui->setupUi(this);
    ui->frameDataView->addAction(ui->actionCheckAll);
    ui->frameDataView->addAction(ui->actionCheckNone);
    // Its actions in a menu of the view's own running: a command arriving inside the menu's loop
    // does not delete the view under it.
    ui->frameDataView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->frameDataView, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        NestedLoopGuard::execActionsMenu(ui->frameDataView, ui->frameDataView->viewport()->mapToGlobal(at));
    });
    setupPlot(ui->logLinesPlot);
    ui->frameDataView->setModel(details);
    // Names wrap at word boundaries, values end with "…"; the columns share the list's width, set
    // by the list's width alone, so scrolling and the current record never change them.
    auto *delegate = new ElidingItemDelegate(ui->frameDataView);
    delegate->setWrappedColumn(1);
    ui->frameDataView->setItemDelegate(delegate);
    ui->frameDataView->setWordWrap(true);
    ui->frameDataView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->frameDataView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->frameDataView->horizontalHeader()->setStretchLastSection(false);
    ui->frameDataView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->frameDataView->viewport()->installEventFilter(this);
    // The graph takes what the window gains; the list keeps its width until the user moves the
    // splitter.
    ui->detailsSplitter->setStretchFactor(0, 0);
    ui->detailsSplitter->setStretchFactor(1, 3);
    connect(details, &QAbstractItemModel::modelReset, this, &RecordsTimePlot::fitDetailsColumns);
    // The mode label keeps the width of its longest mode, so that no mode is cut and the row does
    // not shift as the modes change.
    const QFontMetrics metrics = ui->panMagnifyModeLabel->fontMetrics();
    int modeWidth = 0;
    for (const QString &mode : {tr("None"), tr("Horizontal/Vertical"), tr("Vertical"), tr("Horizontal")})
        modeWidth = qMax(modeWidth, metrics.horizontalAdvance(mode));
    ui->panMagnifyModeLabel->setMinimumWidth(modeWidth + 2 * ui->panMagnifyModeLabel->margin() +
                                             2 * ui->panMagnifyModeLabel->frameWidth());
    connect(details, &RecordDetailsModel::graphVisibilityChanged, this,
            &RecordsTimePlot::slotOnGraphVisibilityChanged);
}

RecordsTimePlot::~RecordsTimePlot()
{
    // The curves read the store: the plot and its items go first.
    ui->logLinesPlot->canvas()->removeEventFilter(this);
    ui->frameDataView->viewport()->removeEventFilter(this);
    delete ui->logLinesPlot;
    delete store;
    if (!timeScaleDrawTaken)
        delete timeScaleDraw;
    delete ui;
}

QwtPlot *RecordsTimePlot::plot() const
{
    return ui->logLinesPlot;
}

void RecordsTimePlot::setupPlot(QwtPlot *plot)
{
    addPanMagnifier(plot, Qt::Horizontal, Qt::NoModifier);
    addPanMagnifier(plot, Qt::Vertical, Qt::ControlModifier);
    addPanMagnifier(plot, Qt::Horizontal | Qt::Vertical, Qt::ShiftModifier);

    plot->canvas()->installEventFilter(this);
    plot->canvas()->setMouseTracking(true);

    plot->setAxisTitle(QwtPlot::yLeft, QwtText(tr("Value, %"), QwtText::PlainText));
    plot->setAxisScaleDraw(QwtPlot::yLeft, new NumberScaleDraw());

    marker = new QwtPlotMarker(QString());
    marker->setLineStyle(QwtPlotMarker::VLine);
    marker->setLinePen(QPen(QBrush(Qt::black), 0, Qt::DashDotLine, Qt::SquareCap, Qt::BevelJoin));
    marker->attach(plot);

    picker = new RecordPlotPicker(plot->canvas());
    connect(picker, &RecordPlotPicker::requestTrackerTextF, this, &RecordsTimePlot::slotOnRequestTrackerTextF,
            Qt::DirectConnection);
    connect(picker, static_cast<void (QwtPlotPicker::*)(const QPointF &)>(&QwtPlotPicker::selected), this,
            &RecordsTimePlot::slotOnPlotSelectedPoint);
}

void RecordsTimePlot::addPanMagnifier(QwtPlot *plot, Qt::Orientations orientations,
                                      Qt::KeyboardModifiers modifiers)
{
    auto *panner = new RecordPlotPanner(plot->canvas());
    auto *magnifier = new RecordPlotMagnifier(plot->canvas());
    panners.append(panner);
    magnifiers.append(magnifier);
    connect(magnifier, &RecordPlotMagnifier::rescaled, this, &RecordsTimePlot::fitBottomLabels);
    if (!(orientations & Qt::Horizontal)) {
        for (int axis : {int(QwtPlot::xBottom), int(QwtPlot::xTop)}) {
            panner->setAxisEnabled(axis, false);
            magnifier->setAxisEnabled(axis, false);
        }
    }
    if (!(orientations & Qt::Vertical)) {
        for (int axis : {int(QwtPlot::yLeft), int(QwtPlot::yRight)}) {
            panner->setAxisEnabled(axis, false);
            magnifier->setAxisEnabled(axis, false);
        }
    }
    panner->setOrientations(orientations);
    panner->setMouseButton(Qt::LeftButton, modifiers);
    magnifier->setWheelModifiers(modifiers);
}

void RecordsTimePlot::setModel(TableModel *newModel, int mode)
{
    // Loaded once: the curves of a first load read the store for the page's whole life.
    if (store)
        return;
    model = newModel;
    details->setModel(model);
    if (!model)
        return;

    store = new PlotSampleStore();
    store->xIsId = mode == 0;
    QwtPlot *plot = ui->logLinesPlot;
    // Labels tell milliseconds or ids apart, no finer: ticks fall on whole units.
    plot->setAxisScaleEngine(QwtPlot::xBottom, new WholeScaleEngine());
    if (mode == 1) {
        plot->setAxisScaleDraw(QwtPlot::xBottom, timeScaleDraw);
        timeScaleDrawTaken = true;
        // The minute before now on the local clock, carried as the record times are.
        const qint64 now = WallClock::now().toMSecsSinceEpoch();
        plot->setAxisScale(QwtPlot::xBottom, double(now - 60000), double(now));
    } else {
        plot->setAxisScaleDraw(QwtPlot::xBottom, new NumberScaleDraw());
    }

    // Columns are mapped to fields as the model's query maps them, so hidden
    // fields never shift what is plotted or where the date is read.
    const int columns = model->columnCount();
    int dateColumn = -1;
    QVector<int> plotted;
    for (int c = 1; c < columns; ++c) {
        const RecordItem field = model->GetSection(c);
        if (field.name == QLatin1String("RecordDate")) {
            if (dateColumn < 0)
                dateColumn = c;
            continue;
        }
        if (field.name == QLatin1String("RecordTime"))
            continue;
        if (model->IsFieldDrawable(c))
            plotted << c;
    }

    const int fields = plotted.size();
    QVector<double> minimum(fields, 0.0);
    QVector<double> maximum(fields, 0.0);
    loadSamples(dateColumn, plotted, &minimum, &maximum);

    const QVector<QColor> &palette = curvePalette();
    for (int i = 0; i < fields; ++i) {
        const int column = plotted.at(i);
        store->setFieldRange(i, minimum.at(i), maximum.at(i));
        auto *curve = new RecordPlotCurve(QString());
        curve->setTitle(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        const QColor colour = palette.at(i % palette.size());
        const QPen pen(QBrush(colour), 0, Qt::SolidLine);
        curve->setPen(pen);
        curve->setData(store->seriesData(i));
        // A lone point would hide under the marker's line: it gets a dot wider than the line.
        if (store->count() == 1)
            curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(colour), pen, QSize(9, 9)));
        else
            curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(), pen, QSize(2, 2)));
        curve->attach(plot);
        details->setFieldColor(column, colour);
        registerCurve(uint(column), curve);
    }

    auto *grid = new QwtPlotGrid();
    grid->setMajorPen(QColor(Qt::gray), 0.5, Qt::DashLine);
    grid->attach(plot);

    selectSample(uint(store->count() - 1));

    QwtText title(mode == 1 ? tr("Time") : tr("Id"), QwtText::PlainText);
    title.setRenderFlags(Qt::AlignRight);
    plot->setAxisTitle(QwtPlot::xBottom, title);

    rescaleAxes();
    if (mode == 1 && store->count() == 0 && model->rowCount() > 0) {
        // Records, but not one with a time to place it at: said so, with no axis of the present.
        auto *label = new QwtPlotTextLabel();
        QwtText text(tr("None of these records has a readable date"), QwtText::PlainText);
        QFont font = text.font();
        font.setPointSizeF(font.pointSizeF() * 1.25);
        text.setFont(font);
        label->setText(text);
        label->attach(plot);
        plot->enableAxis(QwtPlot::xBottom, false);
        plot->setAxisScale(QwtPlot::yLeft, 0.0, 100.0);
        plot->replot();
    }
    // Zooming out ends around the full view, within the x values the axis may show.
    plot->updateAxes();
    const QwtInterval limits = mode == 1 ? timeLimits() : kIdLimits;
    bottomBound = zoomBound(plot->axisScaleDiv(QwtPlot::xBottom).interval(), limits);
    limitZoom();
    fitDetailsTable();
}

void RecordsTimePlot::fitDetailsTable()
{
    QTableView *table = ui->frameDataView;
    QHeaderView *header = table->horizontalHeader();
    const int rows = details->rowCount();
    const int margin =
        2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 2;
    const QFontMetrics metrics = table->fontMetrics();
    // Values change as the current record does: the column is set once for the values of the
    // first records and any whole number of 32 bits, so it stays put while the tracker moves.
    int values = metrics.horizontalAdvance(QStringLiteral("4294967295"));
    int names = 0;
    const int sampled = qMin(model ? model->rowCount() : 0, 64);
    for (int row = 0; row < rows; ++row) {
        names = qMax(names, metrics.horizontalAdvance(details->index(row, 1).data().toString()));
        for (int record = 0; record < sampled; ++record)
            values = qMax(values, metrics.horizontalAdvance(
                                      model->data(model->index(record, row), Qt::DisplayRole).toString()));
    }
    detailsCheckWidth =
        qMax(static_cast<QAbstractItemView *>(table)->sizeHintForColumn(0), header->sectionSizeHint(0));
    detailsValueWidth = values + margin;
    detailsNameWidth = names + margin;
    const int chrome =
        2 * table->frameWidth() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    // Both headers read whole however narrow the user makes the list.
    table->setMinimumWidth(chrome + detailsCheckWidth + header->sectionSizeHint(1) +
                           header->sectionSizeHint(2));
    // The list takes what its names and values need, within reason; the graph keeps the rest and
    // the user moves the splitter between them.
    const int wanted = qMin(chrome + detailsCheckWidth + names + margin + detailsValueWidth,
                            48 * metrics.averageCharWidth());
    const int width = qMax(wanted, table->minimumWidth());
    ui->detailsSplitter->setSizes({width, qMax(1, ui->detailsSplitter->width() - width)});
    fitDetailsColumns();
}

void RecordsTimePlot::fitDetailsColumns()
{
    // Fitting changes the row heights, which may show or hide the scroll bar and so change the
    // room again: the fit is repeated for the room it made.
    if (fittingDetails) {
        refitDetails = true;
        return;
    }
    fittingDetails = true;
    QTableView *table = ui->frameDataView;
    QHeaderView *header = table->horizontalHeader();
    for (int pass = 0; pass < 3; ++pass) {
        refitDetails = false;
        const int room = table->viewport()->width() - detailsCheckWidth;
        const int nameLeast = header->sectionSizeHint(1);
        const int valueLeast = header->sectionSizeHint(2);
        // Values take what they need while names keep theirs or at least about half the room;
        // each column at least its header.
        const int nameKept = qMin(detailsNameWidth, room * 11 / 20);
        const int name = qMax(nameLeast, qMax(room - detailsValueWidth, nameKept));
        const int value = qMax(valueLeast, room - name);
        header->resizeSection(0, detailsCheckWidth);
        header->resizeSection(1, name);
        header->resizeSection(2, value);
        // Each name takes as many lines as it needs at this width.
        table->resizeRowsToContents();
        if (!refitDetails)
            break;
    }
    fittingDetails = false;
}

void RecordsTimePlot::loadSamples(int dateColumn, const QVector<int> &plotted, QVector<double> *minimum,
                                  QVector<double> *maximum)
{
    // The values the table shows: a number rounded to its field's precision, a whole number as
    // stored, the id as a whole number and the date as stored.
    const int fields = plotted.size();
    QVector<int> precision(fields, -1);
    QStringList names{QStringLiteral("id")};
    names << (dateColumn >= 0 ? model->GetSection(dateColumn).name : QStringLiteral("NULL"));
    for (int i = 0; i < fields; ++i) {
        const RecordItem field = model->GetSection(plotted.at(i));
        if (field.type == RecordItem::Number)
            precision[i] = int(field.precision);
        names << field.name;
    }

    store->reserve(model->rowCount(), fields);
    QVarLengthArray<double, 32> values(fields);
    const bool timeMode = !store->xIsId;
    int r = 0;
    // Whether a field has had a number yet.
    QVector<bool> ranged(fields, false);
    // One record: its numbers count for the ranges even when it gets no point.
    auto add = [&](const double *row, uint id, bool timed, qint64 msecs) {
        for (int i = 0; i < fields; ++i) {
            const double v = row[i];
            if (std::isnan(v))
                continue;
            if (!ranged.at(i)) {
                ranged[i] = true;
                (*minimum)[i] = v;
                (*maximum)[i] = v;
            } else if (v < minimum->at(i)) {
                (*minimum)[i] = v;
            } else if (v > maximum->at(i)) {
                (*maximum)[i] = v;
            }
        }
        ++r;
        // Keep the window painted while a large log loads; input waits until it is done.
        if ((r & 0xFFFF) == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // A record without a valid time, or earlier than the last kept one, has no point.
        if (timeMode && !timed)
            return;
        if (timeMode && store->count() > 0 && msecs < store->msecsAt(store->count() - 1))
            return;
        store->append(id, msecs, row);
    };

    // Streamed once from the records query, never through the model's cache of every column.
    // The texts are read into numbers a block at a time on the thread pool while the query
    // goes on; the blocks are added in their order.
    const int columns = fields + 2;
    const bool dated = dateColumn >= 0;
    const int inFlight = qMax(2, QThread::idealThreadCount());
    QQueue<QFuture<SampleBlock>> pending;
    auto addBlock = [&](const SampleBlock &block) {
        for (size_t row = 0; row < block.ids.size(); ++row)
            add(block.values.data() + row * size_t(fields), block.ids[row], block.timed[row],
                block.msecs[row]);
    };
    TextBlock block;
    auto dispatch = [&] {
        const int bytes = block.bytes.size();
        pending.enqueue(QtConcurrent::run(readBlock, std::move(block), precision, dated));
        block = TextBlock();
        block.reserve(bytes, kBlockRows * columns);
        if (pending.size() >= inFlight)
            addBlock(pending.dequeue().result());
    };
    const bool streamed = model->ReadRows(names, [&](const QByteArray *texts) {
        for (int i = 0; i < columns; ++i)
            block.append(texts[i]);
        if (++block.rows == kBlockRows)
            dispatch();
        return true;
    });
    if (block.rows > 0)
        dispatch();
    while (!pending.isEmpty())
        addBlock(pending.dequeue().result());
    if (streamed || r > 0)
        return;
    // A query the model does not page: through the model.
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < fields; ++i) {
            double number = 0;
            values[i] = StoredValue::ReadNumber(
                            model->data(model->index(row, plotted.at(i)), Qt::DisplayRole), &number)
                            ? number
                            : std::numeric_limits<double>::quiet_NaN();
        }
        const uint id = model->data(model->index(row, 0), Qt::DisplayRole).toUInt();
        qint64 msecs = 0;
        const bool timed =
            dateColumn >= 0 &&
            wallClockMsecs(model->data(model->index(row, dateColumn), Qt::UserRole + 2).toString().toUtf8(),
                           &msecs);
        add(values.constData(), id, timed, msecs);
    }
}

void RecordsTimePlot::registerCurve(uint column, QwtPlotCurve *curve)
{
    curves.append(curve);
    curvesByColumn.insert(column, curve);
}

void RecordsTimePlot::selectSample(uint index)
{
    if (curves.isEmpty())
        return;
    const size_t n = curves.first()->dataSize();
    if (size_t(index) >= n)
        return;
    selectedIndex = index;
    marker->setValue(curves.first()->sample(int(index)));
    ui->logLinesPlot->replot();
    ui->previousSampleToolButton->setEnabled(index > 0);
    ui->nextSampleToolButton->setEnabled(size_t(index) < n - 1);
    emitting = true;
    emit selectedSampleId(store->idAt(int(index)));
    emitting = false;
}

void RecordsTimePlot::rescaleAxes()
{
    // Only the x values are needed, so a table without a plotted field rescales too.
    if (!store || store->count() == 0)
        return;
    QwtPlot *plot = ui->logLinesPlot;
    const double first = store->x(0);
    const double last = store->x(uint(store->count() - 1));
    if (last > first) {
        plot->setAxisScale(QwtPlot::xBottom, first, last);
    } else {
        // A single sample (or samples at one time) stands in the middle of a scale around it:
        // the ids beside it, or the seconds beside it.
        // Within the x values the axis may show: the last millisecond of 9999 at the right end.
        const double unit = store->xIsId ? 1.0 : 1000.0;
        double lower = first - unit;
        double upper = first + unit;
        RecordPlotMagnifier::moveInside(
            QwtInterval(-HUGE_VAL, (store->xIsId ? kIdLimits : timeLimits()).maxValue()), &lower, &upper);
        plot->setAxisScale(QwtPlot::xBottom, lower, upper, unit);
    }
    plot->setAxisScale(QwtPlot::yLeft, 0.0, 100.0);
    plot->updateAxes();
    fitBottomLabels();
    plot->replot();
}

void RecordsTimePlot::on_previousSampleToolButton_clicked()
{
    if (selectedIndex != 0)
        selectSample(selectedIndex - 1);
}

void RecordsTimePlot::on_nextSampleToolButton_clicked()
{
    selectSample(selectedIndex + 1);
}

void RecordsTimePlot::slotOnPlotSelectedPoint(QPointF p)
{
    if (!store)
        return;
    const int k = store->indexOfTime(p.x());
    if (k >= 0)
        selectSample(uint(k));
}

void RecordsTimePlot::setSelectedSampleId(uint id)
{
    if (emitting || !store)
        return;
    const int k = store->indexOfId(id);
    if (k >= 0)
        selectSample(uint(k));
}

void RecordsTimePlot::setDetailsModelRow(uint row)
{
    details->setRecordRow(int(row));
}

void RecordsTimePlot::on_showAllToolButton_clicked()
{
    rescaleAxes();
}

void RecordsTimePlot::slotOnGraphVisibilityChanged(uint column, bool visible)
{
    QwtPlotCurve *curve = curvesByColumn.value(column);
    if (!curve)
        return;
    curve->setVisible(visible);
    ui->logLinesPlot->replot();
}

void RecordsTimePlot::slotOnRequestTrackerTextF(QPointF p, QwtText *out)
{
    const QwtScaleDraw *draw = ui->logLinesPlot->axisScaleDraw(QwtPlot::xBottom);
    const QString label = draw ? draw->label(std::round(p.x())).text() : QString();
    const QModelIndex cur = ui->frameDataView->currentIndex();
    const int k = store ? store->indexOfTime(p.x()) : -1;
    if (cur.isValid() && k >= 0 && model) {
        const QModelIndex record = model->FindId(store->idAt(k));
        const QString value = details->valueOf(record.row(), cur.row()).toString();
        const QString name = details->data(details->index(cur.row(), 1), Qt::DisplayRole).toString();
        *out = QwtText(QStringLiteral("x=%1\n%2=%3").arg(label, name, value), QwtText::AutoText);
        return;
    }
    *out = QwtText(label, QwtText::AutoText);
}

void RecordsTimePlot::on_saveToolButton_clicked()
{
    // The log may be closed while the dialog is open: the graph stays until it has returned.
    NestedLoopGuard guard;
    const QString name =
        QFileDialog::getSaveFileName(nullptr, tr("Save plot image"), QString(), tr("Image file (*.png)"));
    if (name.isEmpty())
        return;
    ui->logLinesPlot->grab().save(name, "PNG");
}

void RecordsTimePlot::on_checkAllToolButton_clicked()
{
    ui->actionCheckAll->trigger();
}

void RecordsTimePlot::on_checkNoneToolButton_clicked()
{
    ui->actionCheckNone->trigger();
}

void RecordsTimePlot::on_actionCheckAll_triggered()
{
    setAllChecks(Qt::Checked);
}

void RecordsTimePlot::on_actionCheckNone_triggered()
{
    setAllChecks(Qt::Unchecked);
}

void RecordsTimePlot::setAllChecks(Qt::CheckState state)
{
    const int rows = details->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex item = details->index(row, 0);
        if (details->flags(item) & Qt::ItemIsUserCheckable)
            details->setData(item, int(state), Qt::CheckStateRole);
    }
}

void RecordsTimePlot::fitBottomLabels()
{
    // As many major ticks as the widest label leaves room for: time labels are wide, and the
    // engine's default count sets them side by side into one another on a narrow canvas.
    QwtPlot *plot = ui->logLinesPlot;
    const QFont font = plot->axisWidget(QwtPlot::xBottom)->font();
    const QwtScaleDraw *draw = plot->axisScaleDraw(QwtPlot::xBottom);
    const QwtScaleDiv &div = plot->axisScaleDiv(QwtPlot::xBottom);
    const double widest = qMax(draw->labelSize(font, div.lowerBound()).width(),
                               draw->labelSize(font, div.upperBound()).width());
    const int gap = 2 * QFontMetrics(font).averageCharWidth();
    const int room = qBound(1, int(plot->canvas()->width() / (widest + gap)), kMostBottomTicks);
    if (room != plot->axisMaxMajor(QwtPlot::xBottom)) {
        plot->setAxisMaxMajor(QwtPlot::xBottom, room);
        limitZoom();
        plot->replot();
    }
}

void RecordsTimePlot::limitZoom()
{
    // Zooming in stops where the ticks an axis has room for would come closer than a whole id or
    // millisecond (the bottom axis's engine keeps them at least that far apart), or closer than
    // the finest value step.
    const QwtPlot *plot = ui->logLinesPlot;
    const QwtInterval percent(0.0, 100.0);
    const QwtInterval leftBound = zoomBound(percent, QwtInterval(-HUGE_VAL, HUGE_VAL));
    for (RecordPlotMagnifier *magnifier : qAsConst(magnifiers)) {
        magnifier->setLeastWidth(QwtPlot::xBottom, plot->axisMaxMajor(QwtPlot::xBottom));
        magnifier->setLeastWidth(QwtPlot::yLeft, plot->axisMaxMajor(QwtPlot::yLeft) * kFinestValueStep);
        magnifier->setBound(QwtPlot::xBottom, bottomBound);
        magnifier->setBound(QwtPlot::yLeft, leftBound);
    }
    // Panning stops where zooming out does.
    for (RecordPlotPanner *panner : qAsConst(panners)) {
        panner->setBound(QwtPlot::xBottom, bottomBound);
        panner->setBound(QwtPlot::yLeft, leftBound);
    }
}

bool RecordsTimePlot::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frameDataView->viewport()) {
        if (event->type() == QEvent::Resize)
            fitDetailsColumns();
        return false;
    }
    if (watched == ui->logLinesPlot->canvas() && event->type() == QEvent::Resize)
        fitBottomLabels();
    if (watched != ui->logLinesPlot->canvas() || !isMouseEvent(event->type()))
        return false;
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    if (modifiers != lastModifiers) {
        const bool shift = modifiers & Qt::ShiftModifier;
        const bool control = modifiers & Qt::ControlModifier;
        QString text;
        if (shift && control)
            text = tr("None");
        else if (shift)
            text = tr("Horizontal/Vertical");
        else if (control)
            text = tr("Vertical");
        else
            text = tr("Horizontal");
        ui->panMagnifyModeLabel->setText(text);
        lastModifiers = modifiers;
    }
    return false;
}

#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QVector>
#include <QWidget>

#include <qwt_interval.h>

class PlotSampleStore;
class QwtPlot;
class QwtPlotCurve;
class QwtPlotMarker;
class QwtText;
class RecordDetailsModel;
class RecordPlotMagnifier;
class RecordPlotPanner;
class RecordPlotPicker;
class TableModel;
class TimeScaleDraw;

namespace Ui {
class RecordsTimePlot;
}

// The graph page of a time table: one curve per numeric field of the model, each
// scaled to the per cent of its own range, over the record id (mode 0) or the
// record time (mode 1); a details table with a check box per curve and the values
// of the current record; a marker at the selected sample, kept in step with the
// time-frame view through selectedSampleId / setSelectedSampleId; pan, zoom,
// tracker text and PNG export.
//
// The samples are read once, by setModel, streamed from the model's records query
// (only the plotted columns); the details table and
// the tracker read the model live. The model is not owned and must outlive the
// page. The view owns its form, its sample store and its details model; the Qwt
// plot owns the curves, marker and grid. GUI thread only.
class RecordsTimePlot : public QWidget
{
    Q_OBJECT

public:
    explicit RecordsTimePlot(QWidget *parent = nullptr);
    ~RecordsTimePlot() override;

    // Loads the model: mode 0 plots over the record id, mode 1 over the record time.
    // Called once; a later call changes nothing.
    void setModel(TableModel *model, int mode);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The 13 curve colours, used in turn by the plotted fields.
    static const QVector<QColor> &curvePalette();

    // For tests and tools: the parts of the page.
    QwtPlot *plot() const;
    RecordDetailsModel *detailsModel() const { return details; }
    const PlotSampleStore *sampleStore() const { return store; }
    const QList<QwtPlotCurve *> &plotCurves() const { return curves; }
    QwtPlotCurve *curveOfColumn(uint column) const { return curvesByColumn.value(column); }
    QwtPlotMarker *sampleMarker() const { return marker; }
    RecordPlotPicker *plotPicker() const { return picker; }
    uint selectedSampleIndex() const { return selectedIndex; }

signals:
    void selectedSampleId(uint id);

public slots:
    void setSelectedSampleId(uint id);
    void setDetailsModelRow(uint row);

private slots:
    void slotOnPlotSelectedPoint(QPointF p);
    void on_showAllToolButton_clicked();
    void on_previousSampleToolButton_clicked();
    void on_nextSampleToolButton_clicked();
    void slotOnGraphVisibilityChanged(uint column, bool visible);
    void slotOnRequestTrackerTextF(QPointF p, QwtText *out);
    void on_saveToolButton_clicked();
    void on_checkAllToolButton_clicked();
    void on_checkNoneToolButton_clicked();
    void on_actionCheckAll_triggered();
    void on_actionCheckNone_triggered();

private:
    void setupPlot(QwtPlot *plot);
    // Fills the store with the rows of the model's query: the id, the time read from the date
    // column (-1: none) and the plotted columns, with each field's lowest and highest value.
    void loadSamples(int dateColumn, const QVector<int> &plotted, QVector<double> *minimum,
                     QVector<double> *maximum);
    void addPanMagnifier(QwtPlot *plot, Qt::Orientations orientations, Qt::KeyboardModifiers modifiers);
    void selectSample(uint index);
    void rescaleAxes();
    void fitBottomLabels();
    // Hands each axis's zoom limits to the magnifiers.
    void limitZoom();
    void registerCurve(uint column, QwtPlotCurve *curve);
    void setAllChecks(Qt::CheckState state);
    // Sizes the details list for its names and values, within reason.
    void fitDetailsTable();
    // Shares the list's width between its columns and fits the rows to their names.
    void fitDetailsColumns();

    Ui::RecordsTimePlot *ui;
    QList<QwtPlotCurve *> curves;
    QMap<uint, QwtPlotCurve *> curvesByColumn;
    QwtPlotMarker *marker = nullptr;
    RecordPlotPicker *picker = nullptr;
    QList<RecordPlotMagnifier *> magnifiers;
    QList<RecordPlotPanner *> panners;
    // Where zooming out the bottom axis ends; invalid until a model is loaded.
    QwtInterval bottomBound;
    TimeScaleDraw *timeScaleDraw;
    bool timeScaleDrawTaken = false;
    TableModel *model = nullptr;
    RecordDetailsModel *details;
    PlotSampleStore *store = nullptr;
    uint selectedIndex = 0;
    bool emitting;
    int detailsCheckWidth = 0;
    int detailsValueWidth = 0;
    int detailsNameWidth = 0;
    bool fittingDetails = false;
    bool refitDetails = false;
};

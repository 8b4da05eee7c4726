#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

class CountMarker;
class CyclesBarChart;
class DiagramModel;
class QwtPlot;

// The tab page of a bar-chart section: one bar per parameter row of the section's
// table, coloured along the model's hue range, with the count above each bar, the
// row's key under it and the model's axis titles. A stored value that is no count
// (no whole number from 0 to 4,294,967,295) raises no bar; in its place stands, in
// red, the value as the tables show it.
// Counts and keys that have no room side by side are set smaller, or upright, whenever the
// plot is resized, so that neighbours never touch.
// The model is not owned; the plot owns the chart, markers and scale drawing.
// GUI thread only.
class BarChartCyclesView : public QWidget
{
    Q_OBJECT

public:
    explicit BarChartCyclesView(QWidget *parent = nullptr);

    // Fills the chart from the model; called once. Always true.
    bool setModel(DiagramModel *model);
    void setAxisCaption(int axis, const QString &text);
    void setHueRange(double from, double to);
    // Removes the bars; markers and labels stay.
    void replotChart();

    // The step of the value axis for the highest count.
    static int valueStep(unsigned int highest);

    QwtPlot *plot() const { return m_plot; }
    CyclesBarChart *chart() const { return m_chart; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Chooses the font and direction of the counts and the keys for the plot's current size.
    void arrangeLabels();

    DiagramModel *m_model = nullptr;
    QwtPlot *m_plot;
    CyclesBarChart *m_chart;
    QList<CountMarker *> m_counts;
    QFont m_keyFont;
    bool m_arranging = false;
};

#pragma once

#include <qwt_plot_curve.h>

#include <QVector>

// A curve of the records plot. Its samples are in ascending x order, so a replot
// draws only the samples in the visible x range (and one beyond each side); where
// more samples than pixels are visible, each pixel column is drawn as the first,
// lowest, highest and last value of its samples, without symbols, which would
// merge into a band there anyway. For that, runs of samples are summed up once into
// blocks (first, lowest, highest and last value), so a view of a million samples
// reads a few thousand blocks; the samples must not change after the first draw. A sample whose
// value is NaN (it holds no number) has no point: the line stops before it and starts again after.
class RecordPlotCurve : public QwtPlotCurve
{
public:
    explicit RecordPlotCurve(const QString &title = QString());

    void drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                    const QRectF &canvasRect, int from, int to) const override;

private:
    struct Block
    {
        double firstX;
        double lastX;
        double firstY;
        double minY;
        double maxY;
        double lastY;
        bool broken; // a sample of the block holds no number: the block is drawn sample by sample
    };
    static const int BlockSize = 64;

    void buildBlocks() const;
    void drawDense(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                   const QRectF &canvasRect, int from, int to) const;

    mutable QVector<Block> blocks;
};

#pragma once

#include <QComboBox>

// A combo box whose chosen text, when longer than the box, ends with "…" instead of being cut
// off mid-word. GUI thread only.
class ElidedComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ElidedComboBox(QWidget *parent = nullptr);

    // The chosen text as the box shows it.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
};

#pragma once

#include <QScrollArea>

// The scrolling list of the report wizard's sections. It asks the room of its whole list, so that
// the wizard opens showing every section as far as the screen holds it; Qt's scroll area asks at
// most 24 lines. GUI thread only.
class SectionListArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit SectionListArea(QWidget *parent = nullptr);

    QSize sizeHint() const override;
};

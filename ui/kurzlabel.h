// A one-line label that gives way when space is short: it keeps its whole
// text (text() is unchanged) but draws it shortened in the middle with "…"
// and shows the whole text as its tool tip. In the status bar it lets the
// evaluation result beside it keep its full width.
#pragma once

#include <QLabel>

class KurzLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    /// As narrow as a few characters; the full width is only the size hint.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
};

// Peak areas of a chromatogram in the main window: the result window with
// its swatches, the coloured result rows of the list and the hatching.
#include "app/mywidget.h"

#include "evaluation/dreigeraden.h"
#include "evaluation/flaechen.h"
#include "plot/mypunkt.h"
#include "plot/punktlayer.h"
#include "ui/wertliste.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// Area k: hatching in the plot, and swatch and list text (the fifth area is
// hatched light gray but listed dark gray, which stays readable on white).
const Qt::GlobalColor schraffurFarben[] = {Qt::red, Qt::green, Qt::magenta, Qt::blue, Qt::lightGray};
const Qt::GlobalColor legendenFarben[] = {Qt::red, Qt::green, Qt::magenta, Qt::blue, Qt::darkGray};

// Closing the result window in any way (its "Ok" or the title bar) ends the
// GC display, as long as the window still shows the current result.
class SchliessenWieOk : public QObject
{
public:
    SchliessenWieOk(QWidget *fenster, MyWidget *w) : QObject(fenster), m_w(w) { fenster->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Close && m_w->gcErgebnisFenster == o)
            m_w->GC_repaint();
        return false;
    }

private:
    MyWidget *m_w;
};

QWidget *ergebnisFenster(MyWidget *w, const evaluation::GcFlaechen &r)
{
    const int n = qMin(int(r.flaechen.size()), 5);
    const evaluation::GcFenstermasse masse = evaluation::gcFenstermasse(n);
    auto *f = new QFrame(w, Qt::Window);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowTitle(QStringLiteral("rel. Flächeneinheiten FE"));
    f->move(520, 300);
    f->resize(320, masse.hoehe);
    for (int k = 0; k < n; ++k) {
        const int y = 8 + 32 * k;
        auto *muster = new QFrame(f);
        muster->setGeometry(38, y + 8, 30, 11);
        muster->setAutoFillBackground(true);
        QPalette pal = muster->palette();
        pal.setColor(QPalette::Window, legendenFarben[k]);
        muster->setPalette(pal);
        auto *l = new QLabel(evaluation::flaechenText(r.flaechen[k], r.summe), f);
        l->setGeometry(88, y, 180, 25);
    }
    auto *ok = new QPushButton(QStringLiteral("Ok"), f);
    ok->setGeometry(165, masse.okY, 95, 20);
    QObject::connect(ok, &QPushButton::clicked, f, &QWidget::close);
    new SchliessenWieOk(f, w);
    return f;
}

} // namespace

void MyWidget::gcFlaechenAuswerten()
{
    grenzen = evaluation::bereicheOrdnen(grenzen);
    const evaluation::GcFlaechen r = evaluation::gcFlaechen(xWerte, yWerte, grenzen, yMin);
    flaechen = r.flaechen;
    flaechen.append(r.summe);
    bericht::ergebnisMerken(berichtErgebnisse, bericht::gcErgebnis(r.flaechen, r.summe));
    // The earlier result is replaced, not ended: closed once it is no longer current.
    if (QPointer<QWidget> alt = gcErgebnisFenster) {
        gcErgebnisFenster.clear();
        alt->close();
    }
    gcErgebnisFenster = ergebnisFenster(this, r);
    for (int k = 0; k < r.flaechen.size() && k < 5; ++k) {
        listWidget->addItem(QStringLiteral("---------------------------------"));
        listWidget->addItem(evaluation::flaechenText(r.flaechen[k], r.summe) + QStringLiteral("  "),
                            QColor(legendenFarben[k]));
    }
    gcErgebnisFenster->show();
    punkte->alleSetzen(&MyPunkt::gcPick, false);
    update();
}

void MyWidget::GC_repaint()
{
    if (grenzenFenster)
        grenzenFenster->close();
    gcModus = false;
    // The picked ends of the areas are no longer marked once the result is closed.
    punkte->alleSetzen(&MyPunkt::hervorgehoben, false);
    update();
}

void MyWidget::gcSchraffurZeichnen(QPainter &p)
{
    pixelCacheFuellen();
    p.save();
    p.setClipRect(QRect(plot::ursprungX, plot::ursprungY, int(plot::flaecheBreite), int(plot::flaecheHoehe)));
    for (int k = 0; k + 1 < grenzen.size() && k / 2 < 5; k += 2) {
        p.setPen(QPen(QColor(schraffurFarben[k / 2]), 1));
        p.drawLines(evaluation::schraffur(pixelX, pixelY, grenzen[k], grenzen[k + 1]));
    }
    p.restore();
}

// Helpers for the GUI tests of editing curves: curves put straight into the
// main window, the labels and radio buttons of the editing frames, and
// closing the frames a test left open.
#pragma once

#include "dateitest.h"

#include "plot/punktlayer.h"
#include "ui/mylabel.h"
#include "ui/wertliste.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

namespace bearbeitungstest {

/// Puts curves into the store as a file would (values, units, infos, list
/// rows) and redraws with markers. Curve k gets X values counting on over all
/// curves and Y = (k + 1) · 2 + sin(X / 3).
inline void kurvenLaden(MyWidget *w, const QVector<int> &groessen, const QStringList &infos = {})
{
    double v = 0;
    for (int k = 0; k < groessen.size(); ++k) {
        QVector<double> xs, ys;
        for (int i = 0; i < groessen[k]; ++i, v += 1) {
            xs << v;
            ys << (k + 1) * 2.0 + std::sin(v / 3.0);
        }
        w->kurveAnhaengen(xs, ys, k == 1 ? "sec" : "ml", k == 1 ? "mV" : "pH",
                          infos.value(k, QString("Kurve %1").arg(k + 1)));
    }
    w->listWidget->clear();
    w->listeNeuFuellen();
    w->listWidget->show();
    w->xEinheitLabel->setText("ml");
    w->yEinheitLabel->setText("pH");
    w->xEinheitLabel->show();
    w->yEinheitLabel->show();
    if (groessen.size() > 1)
        w->kurve2LabelsAnlegen();
    w->rB_PunkteKurve->setChecked(true);     // redraws
    w->pB_zeichnenClicked();
}

/// One curve with exactly these values.
inline void werteLaden(MyWidget *w, const QVector<double> &x, const QVector<double> &y)
{
    w->kurveAnhaengen(x, y, "ml", "pH", "Werte");
    w->listWidget->clear();
    w->listeNeuFuellen();
    w->listWidget->show();
    w->xEinheitLabel->setText("ml");
    w->yEinheitLabel->setText("pH");
    w->rB_PunkteKurve->setChecked(true);
    w->pB_zeichnenClicked();
}

/// Texts of all labels of a frame, in creation order.
inline QStringList labelTexte(QWidget *f)
{
    QStringList t;
    for (QLabel *l : f->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        t << l->text();
    return t;
}

/// Texts of the visible push buttons of a frame, in creation order.
inline QStringList knopfTexte(QWidget *f)
{
    QStringList t;
    for (QPushButton *b : f->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (!b->isHidden())
            t << b->text();
    return t;
}

/// The radio buttons of a frame, in creation order.
inline QList<QRadioButton *> radios(QWidget *f)
{
    return f->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
}

/// The values of the list rows "n.  X/Y" as X and Y.
inline QVector<double> listenSpalte(const QStringList &zeilen, int spalte)
{
    QVector<double> v;
    for (const QString &z : zeilen)
        v << z.section("  ", 1).section('/', spalte, spalte).toDouble();
    return v;
}

/// Deletes the frames a test left behind (they go with their main window).
inline void aufraeumen()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<MyFrame *>(w))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Number of markers on the plot that belong to curve @p kurve (1-based).
inline int punkteDerKurve(MyWidget *w, int kurve)
{
    int n = 0;
    for (const MyPunkt &p : w->punkte->alle()) {
        const int i = p.wertNr - 1;
        n += data::kurveVonIndex(w->kurvenBereiche, i) == kurve - 1;
    }
    return n;
}

} // namespace bearbeitungstest

// Frames and widgets of the file dialogs of the main window.
#include "ui/dateirahmen.h"

#include "app/mywidget.h"
#include "ui/myframe.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace dateirahmen {

QString startOrdner(const QString &dateiPfad)
{
    if (dateiPfad.startsWith(QLatin1Char('~')))
        return QDir::homePath() + dateiPfad.mid(1);
    return dateiPfad;
}

MyFrame *neuerRahmen(MyWidget *w, const QString &titel, int breite, int hoehe, bool obenBleiben)
{
    auto *rahmen = new MyFrame(QString(), w);
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    if (obenBleiben)
        rahmen->setWindowFlags(rahmen->windowFlags() | Qt::WindowStaysOnTopHint);
    rahmen->setWindowTitle(titel);
    rahmen->setFixedSize(breite, hoehe);
    rahmen->move(w->zentriertFuer(breite, hoehe));
    // The frame is a top-level window without parent; it must not outlive
    // the main window it reports to.
    QObject::connect(w, &QObject::destroyed, rahmen, &QObject::deleteLater);
    return rahmen;
}

QLabel *text(QWidget *eltern, const QString &text, const QRect &geometrie, int punkt)
{
    auto *l = new QLabel(text, eltern);
    l->setGeometry(geometrie);
    QFont f = l->font();
    if (punkt > 0)
        f.setPointSize(punkt);
    // The frames have fixed sizes; with a wide desktop font a line would be
    // cut off at the frame's edge, so the font shrinks until the text fits.
    const int platz = qMin(geometrie.width(), eltern->width() - geometrie.x());
    l->setFont(f);
    while (f.pointSize() > 7 && l->sizeHint().width() > platz) {
        f.setPointSize(f.pointSize() - 1);
        l->setFont(f);
    }
    return l;
}

QPushButton *knopf(QWidget *eltern, const QString &text, const QRect &geometrie)
{
    auto *k = new QPushButton(text, eltern);
    k->setGeometry(geometrie);
    return k;
}

} // namespace dateirahmen

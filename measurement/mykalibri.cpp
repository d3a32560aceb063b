// Content of the calibration dialog.
#include "measurement/mykalibri.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Creates an empty window; its labels, fields and buttons appear once createFrameinhalte() has
// run, and until then the public pointers are null.
MyKalibri::MyKalibri()
    : QFrame(nullptr)
{
}

void MyKalibri::createFrameinhalte()
{
    // A second call would otherwise lay a new set of widgets over the first and redirect the
    // pointers to it.
    if (anzeige1)
        return;
    const char *const texte[] = {"Anzeige 1: ", "Messwert 1: ", "Anzeige 2: ", "Messwert 2: "};
    // Must stay in the order of the label texts, since one index picks both; the rows start at y =
    // 25, 75, 125 and 175.
    QLineEdit **felder[] = {&anzeige1, &messwert1, &anzeige2, &messwert2};
    int y = 25;
    for (int i = 0; i < 4; ++i) {
        auto *l = new QLabel(QString::fromUtf8(texte[i]), this);
        l->setGeometry(20, y, 130, 28);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *felder[i] = new QLineEdit(this);
        (*felder[i])->setGeometry(160, y, 170, 28);
        (*felder[i])->setEnabled(i == 0);
        y += 50;
    }
    eingeben = new QPushButton(QStringLiteral("Wert eingeben"), this);
    eingeben->setGeometry(20, 235, 150, 30);
    abbrechen = new QPushButton(QStringLiteral("abbrechen"), this);
    abbrechen->setGeometry(190, 235, 150, 30);
    uebernehmen = new QPushButton(QStringLiteral("Wert übernehmen"), this);
    uebernehmen->setGeometry(20, 275, 150, 30);
    uebernehmen->setEnabled(false);
}

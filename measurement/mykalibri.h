// The calibration dialog of a measurement object: the meter's reading and
// the true value for two samples.
#pragma once

#include <QFrame>

class QLineEdit;
class QPushButton;

class MyKalibri : public QFrame
{
    Q_OBJECT
public:
    /// A window of its own, without parent; its measurement object deletes it.
    MyKalibri();

    QLineEdit *anzeige1 = nullptr;    // "Anzeige 1: "
    QLineEdit *messwert1 = nullptr;   // "Messwert 1: "
    QLineEdit *anzeige2 = nullptr;    // "Anzeige 2: "
    QLineEdit *messwert2 = nullptr;   // "Messwert 2: "
    QPushButton *eingeben = nullptr;  // "Wert eingeben"
    QPushButton *abbrechen = nullptr; // "abbrechen"
    QPushButton *uebernehmen = nullptr; // "Wert übernehmen"

public slots:
    /// Builds the labels, fields and buttons; at first only "Anzeige 1",
    /// "Wert eingeben" and "abbrechen" are enabled.
    void createFrameinhalte();
};

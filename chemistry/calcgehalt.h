// The content window "Gehaltsberechnung" and its own-input windows for the
// titrant ("Maßlösung") and the sample ("Probelösung").
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class MyWidget;

class CalcGehalt : public QWidget
{
    Q_OBJECT
public:
    /// The content window of @p mainwin.
    explicit CalcGehalt(MyWidget *mainwin);
    /// An own-input window for "Maßlösung" or "Probelösung" of @p haupt.
    CalcGehalt(CalcGehalt *haupt, bool probe);

    /// A row of the acid/base table was picked for the pending choice.
    void zeileGewaehlt(const QString &name, const QString &pKSText, const QString &masse, int basizitaet);

    QString massPKS, probePKS, massPKB, probePKB;
    int basizitaetMass = 1, basizitaetProbe = 1;
    QLabel *massLabel = nullptr, *probeLabel = nullptr;
    QLineEdit *konzentration = nullptr, *verbrauch = nullptr, *probeVolumen = nullptr, *molMasse = nullptr;
    QLabel *ergebnis1 = nullptr, *ergebnis2 = nullptr;

public slots:
    void berechne_Gehalt();
    void eigene_Masslsg();
    void eigene_Probelsg();
    void delete_Gehalt();

private:
    MyWidget *m_mainwin = nullptr;
    QPointer<CalcGehalt> m_haupt;       // own-input window: the content window
    QPointer<CalcGehalt> m_eigene;      // content window: its own-input window
    bool m_returnBerechnet = false;
    // Fields of an own-input window.
    QLineEdit *m_name = nullptr, *m_pKS = nullptr, *m_pKB = nullptr, *m_masse = nullptr, *m_basizitaet = nullptr;
};

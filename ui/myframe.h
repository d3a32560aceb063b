// The generic dialog frame: features place their widgets into it, store the
// ones a confirm slot must read in its members, and connect their buttons to
// its slots, which forward to the main window.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QVector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class QKeyEvent;
class QLineEdit;
class QRadioButton;
class MyWidget;

class MyFrame : public QDialog
{
    Q_OBJECT
public:
    /// @param text ignored; kept for the callers' habit of naming the frame
    MyFrame(const QString &text, MyWidget *mainWindow);

    // Widgets a feature creates inside the frame and the slots read.
    QLineEdit *eingabe1 = nullptr;
    QLineEdit *eingabe2 = nullptr;
    QLineEdit *eingabe3 = nullptr;
    QAbstractButton *auswahl1 = nullptr;
    QAbstractButton *auswahl2 = nullptr;
    QAbstractButton *auswahl3 = nullptr;
    QAbstractButton *auswahl4 = nullptr;
    QRadioButton *bueretteOhne = nullptr;
    QRadioButton *bueretteGleichlauf = nullptr;
    QRadioButton *bueretteTasten = nullptr;
    QComboBox *auswahlBox = nullptr;

    // ---- Measurement ----
    // Meter choice: one radio button per meter, each carrying the key of its
    // parameter file in the property "geraetSchluessel"; "ja" of "2-Kanalmessung:".
    QList<QRadioButton *> wandlerAuswahl;
    QRadioButton *zweiKanalJa = nullptr;

    // ---- Evaluation: automatic peak search ----
    // Per peak its check box and the value numbers (1-based) of its limits.
    QList<QCheckBox *> peakWahl;
    QList<QSpinBox *> peakVon, peakBis;
    QDoubleSpinBox *mindestHoehe = nullptr;     // minimum prominence in percent
    /// The limits of the checked peaks as value indices, left/right per peak.
    QVector<int> peakAuswahl() const;

    // ---- Chemistry ----
    QLineEdit *eingabe4 = nullptr;  // third pK of the simulation's own input

    bool dreiGeradenWahl = false;   // frame of the three-line method
    bool gcWahl = false;            // frame of the GC area integration
    bool saeureWahl = false;        // acid/base input
    QString umrechnungsArt;         // "x_um" or "y_um" for the value transformation
    QString hinweis;                // free text of the acid/base and deletion dialogs
    MyWidget *mainwin = nullptr;

public slots:
    void auswahl_abbrechen();
    void schliesse_fueber();
    void delete_objekt();
    void ok_radius();
    // ---- Saving ----
    void ok_messInfos_ja_nein();
    void ok_infos_edit();
    // ---- Editing ----
    void ok_XY_umrechnen();
    void ok_loeschBereich();
    void ok_kurvehide();
    void ok_loeschKurve();
    void ok_XY_einheiten();
    // ---- Evaluation ----
    void Ok_geklickt();
    void ok_aep_kurve();
    void ok_peaks();
    void peaks_neu_suchen();
    void peak_grenze_geaendert();
    // ---- Chemistry ----
    void ok_ph_calc();
    void HA_or_B();
    void ha_b_Eingabe();
    void myPuffer_eingabe();
    // ---- Measurement ----
    void ok_myWandler();
    void ok_ohneBuer_oder_tastenmess();
    void ok_ohneBuer_messen();
    void ok_gleichlauf_keineTastenmess();
    void ok_myTastenmessung();
    void pB_buer_ja_clicked();
    void pB_buer_ohne_clicked();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    /// Every frame comes up over the main window (a transient of it, so a
    /// window manager keeps it above) and raised; it takes the focus unless
    /// it was made to show without activating.
    void showEvent(QShowEvent *e) override;
    /// An activated frame tells the main window that the user works in it.
    void changeEvent(QEvent *e) override;
};

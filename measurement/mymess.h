// One measurement object per meter: its parameters, its serial port, the
// frame reader that turns arriving bytes into readings, the tick and request
// timers, and the buttons it places on the main window while it lives. It is
// never shown itself; it deletes itself when its measurement ends or is
// cancelled.
#pragma once

#include "measurement/parameterdatei.h"
#include "measurement/serialport.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class QComboBox;
class QLCDNumber;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class MyFrame;
class MyWidget;

class MyKalibri;

namespace measurement {
class FrameReader;
struct Messpaar;
struct SigrokWahl;
}

class MyMess : public QFrame
{
    Q_OBJECT
public:
    explicit MyMess(MyWidget *mainWindow);
    ~MyMess() override;

    MyWidget *mainwin;

    // Measuring parameters.
    int messintervall = 1;      // tick period in seconds
    QString messeinheit;        // unit of the measured quantity
    int wandlerfaktor = 1;      // 1, 10, 100 or 1000

    // Converter parameters as read from the parameter file or entered.
    QString geraetName, baudrate, paritaet, datenbits, stoppbits, sendezeichen, dtr, rts;
    QString wandlerDaten;       // the summary shown in lE_Wandler

    measurement::SerialPort *port = nullptr;
    double aktuellerWert = 0;   // latest reading, times wandlerfaktor
    double aktuellesX = 0;      // X of the current tick (seconds or ml)
    QElapsedTimer messuhr;
    QTimer *messTimer = nullptr;
    QTimer *abfrageTimer = nullptr;
    bool vorStart = true;
    bool grossanzeigeAn = false;
    bool kalibrierModus = false;
    bool kalibriert = false;

    // Large display: created hidden, filled when it is opened.
    MyFrame *grossanzeigeFrame = nullptr;
    QLCDNumber *lcdY1 = nullptr, *lcdX1 = nullptr, *lcdY2 = nullptr, *lcdX2 = nullptr;
    QLabel *einheitY1 = nullptr, *einheitX1 = nullptr, *einheitY2 = nullptr, *einheitX2 = nullptr;

    // Buttons on the main window.
    QPointer<QPushButton> beendenKnopf;     // "Messung beenden"
    QPointer<QPushButton> abbrechenKnopf;   // "abbrechen" during setup
    QPointer<QPushButton> kalibrierKnopf;   // "Kalibriermessung"
    QList<QPointer<QPushButton>> knopfListe;

    // Two-point calibration: the true values and the readings taken.
    QVector<double> referenzWerte, anzeigeWerte;
    QPointer<MyKalibri> kalibrierDialog;

    /// The unit of the recorded Y values: messeinheit, "---" when none was set.
    QString yEinheit() const { return messeinheit.isEmpty() ? QStringLiteral("---") : messeinheit; }

    /// Channel of a two-channel measurement this meter records: 1 or 2.
    int kanal = 1;

    /// The eight converter parameters as one value.
    measurement::Wandlerparameter wandlerparameter() const;
    void setzeWandlerparameter(const measurement::Wandlerparameter &p);


    /// Reads datfiles/<key>.dat (the user's copy, else the shipped one) and applies it.
    ///
    /// @return false when there is no such file (after the warning); the
    ///         caller then opens the converter parameter dialog.
    bool parameterdateiLaden(const QString &geraetSchluessel);

    /// The converter parameter dialog "AD-Wandler: Parametereingabe".
    void wandlerDialog();

    /// Replaces the port (tests put a fake or a pseudo-terminal port here);
    /// the measurement object takes ownership. Without a call, the first use
    /// creates the port through the main window's port factory.
    void setzePort(measurement::SerialPort *neuerPort);

    /// The port name used when the port was opened.
    QString portName() const { return m_portName; }

    /// A reading has arrived since the port was opened.
    bool wertErhalten() const { return m_wertErhalten; }

    /// The latest valid frame showed an overload ("OL").
    bool ueberlauf() const { return m_ueberlauf; }

    /// No valid frame for three measuring intervals (at least 3 s).
    bool geraetStumm() const;

    /// Whether the latest reading may be recorded now: one has arrived, it is
    /// no overload and the meter is not silent. While recording, a silent
    /// meter is reported in the status bar (and the report taken back when
    /// frames come again), and an overload shows "OL" as the current Y.
    bool aufnahmeBereit();

    /// The port was lost during the measurement.
    bool verbindungVerloren() const { return m_verbindungVerloren; }

    /// Y after the calibration when it is active.
    double kalibrierterWert(double y) const;

    /// Large display: the pair of channel 1 (or of the one channel) and of
    /// channel 2, as the rows show them.
    void grossanzeigeKanal1(const QString &xText, const QString &yText);
    void grossanzeigeKanal2(const QString &xText, const QString &yText);

    /// Two-channel Return-key measurement: lists, shows and stores the pair
    /// of one press (or the starting point).
    void paarEintragen(const measurement::Messpaar &p);

    /// The measurement objects of the main window that have started and not
    /// yet ended.
    static QList<MyMess *> laufende(MyWidget *mainWindow);

    /// The second meter of a two-channel measurement takes over the measuring
    /// panel's buttons; this object keeps only "Messung starten".
    void panelAbgeben();

public slots:
    void my_adwparam();
    void myadw_close();
    void messparam();
    void ok_messparam();
    void schreibe_werte2list();
    void mess_start();
    void Mess_Grossanzeige();
    void verbergen();
    void aktiviere_verborgenes();
    void kalibrierFrame();
    void beende_Messung();
    void get_usbport();
    void openusbport();
    void send2usb();
    /// One decoded reading (before the converter factor) with its text.
    void portDaten(double wert, const QString &text);
    /// A frame whose display shows an overload.
    void portUeberlauf();
    /// The unit a libsigrok meter reports: prefills an empty "Messwerteinheit".
    void einheitErkannt(const QString &einheit);
    /// The dialog "weiteres Messgerät (libsigrok)".
    void sigrokDialog();
    void mywidget_fuer_Messung_vorbereiten();
    void show_in_mywidget();
    void input_Eichwert();
    void set_Eichwert();
    void zweiKanalmessung();
    void abbruch_parameter();

private:
    // The steps of mess_start.
    bool portOffenZumStart();
    void aufnahmeVorbereiten();
    void einrichtungAbschliessen();
    void tastenStartpunkt();
    void aufnahmeAnzeigen();
    void tickStarten();

    void parameterAnwenden();
    void sigrokUebernehmen(const measurement::SigrokWahl &wahl);
    void portAnlegen();
    void portVerloren(const QString &meldung);
    void grossanzeigeAnlegen();
    void anzeigeAnhaengen(const QString &zeile);
    /// The rest of "Schnittstelle öffnen" once the port is open.
    void portGeoeffnet();
    void portNichtGeoeffnet();
    /// The search of a source in the background is over or given up.
    void sucheVorbei();
    void portboxEinrichten();
    void abloesen();
    void anhalten();
    /// Stops the tick and the request timer.
    void zeitgeberAnhalten();
    /// Stops the timers and closes and drops the port: nothing arrives or
    /// ticks any more (end, cancel, destruction).
    void stillegen();
    void kalibrierAnzeige(const QString &text);
    void zweiKanalAufnehmen(double y);
    void zweiKanalBeenden();
    void kanal2AnzeigeZeigen(bool sichtbar);
    void kanal2Zeigen();
    void zweiKanalZeilen(const QStringList &zeilen);
    void kanalAnzeigen(int k, const QString &xText, const QString &yText);
    void kanalHinweisZeigen(const QString &feldText, const QString &status);
    void kanalVerlorenZeigen();
    void kanalStummZeigen(bool stumm);

    QString m_portName;
    measurement::FrameReader *m_leser = nullptr;
    bool m_wertErhalten = false;
    bool m_ueberlauf = false;
    QElapsedTimer m_seitLetztemRahmen;   // since the latest valid frame, or since the opening
    bool m_stummGemeldet = false;        // the status bar says the meter is silent
    bool m_listeWarSichtbar = false;     // the list of values before the start
    bool m_verbindungVerloren = false;
    bool m_beendet = false;

    // Open dialogs of the measurement object.
    QPointer<QFrame> m_wandlerDialog;
    QList<QComboBox *> m_wandlerFelder;
    QPointer<QFrame> m_messparamFrame;
    QLineEdit *m_intervallEdit = nullptr;
    QLineEdit *m_einheitEdit = nullptr;
    QComboBox *m_faktorBox = nullptr;
};

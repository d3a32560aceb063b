// The main window: owns the form, menus and tool bars, the curve store, the
// plot state and every dialog. Its slots are the program's features; their
// definitions are spread over <folder>/mywidget_<folder>.cpp by subsystem.
#pragma once

#include "bericht/bericht.h"
#include "data/kurvenspeicher.h"
#include "data/textdatei.h"
#include "data/zweikanal.h"
#include "editing/schritt.h"
#include "chemistry/anpassung.h"
#include "evaluation/aequivalenzvergleich.h"
#include "evaluation/peaksuche.h"
#include "evaluation/steigung.h"
#include "plot/linienzug.h"
#include "plot/punktlage.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QUndoStack;
class QDragEnterEvent;
class QDropEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class WertListe;
class QPushButton;
class QRadioButton;
class QSlider;
class QTextEdit;
class QPainter;
class QTableWidget;
class CalcGehalt;
namespace data {
class JournalSchreiber; struct Journal; struct NativDatei; struct TabellenKurve; struct TabellenVorschau;
                 struct VorschlagsZellen; struct Vorschau; struct Zelle; }
class QToolButton;
class MyFrame;
class MyMess;
class MyTaste;
class QDoubleSpinBox;
class QKeyEvent;
namespace measurement { class SerialPort; }
namespace measurement { class ZweiKanalAufnahme; }
class MyLabel;
class MyLinie;
class MyPunkt;
class PunktLayer;
class MyOnlineHelp;

class MyWidget : public QMainWindow, public data::Kurvenspeicher
{
    Q_OBJECT
public:
    explicit MyWidget(QWidget *parent = nullptr);
    ~MyWidget() override;

    // ---- Form widgets (created at fixed positions, no layouts) ----
    WertListe *listWidget;
    QPushButton *pB_einlesen, *pB_zeichnen, *pB_loeschen, *pB_beenden, *pB_messen;
    QLabel *label;
    QRadioButton *rB_PunkteKurve, *rB_LinienKurve, *rB_PunkteLinienKurve;
    QPushButton *pB_rechteYachse;
    QSlider *slider_Yachse, *slider_Xachse;

    /// The measuring panel: the form widgets a measurement object fills,
    /// shows and hides. They belong to the form (created with it, at fixed
    /// positions); only a measurement gives them content.
    struct Messpanel
    {
        // Setting up: meter, parameters, port.
        QGroupBox *mess_group_frame = nullptr;
        QLabel *l_wandlerdaten = nullptr;
        QLineEdit *lE_Wandler = nullptr;
        QPushButton *pB_messparam = nullptr;
        QPushButton *pB_secml = nullptr;
        QLabel *l_messparam = nullptr;
        QTextEdit *tE_param = nullptr;
        QLabel *l_messwerte = nullptr;
        QTextEdit *tE_ADWwerte = nullptr;
        QPushButton *pB_zeigeUSB = nullptr;
        QComboBox *cB_portBox = nullptr;
        QPushButton *pB_openttyusb = nullptr;
        QLabel *l_sendezeichen = nullptr;
        QLineEdit *lE_sendEdit_usb = nullptr;
        QPushButton *pB_messstart = nullptr;
        // Recording: the current pair and the large display's button.
        QLabel *l_Xaktuell = nullptr, *l_Yaktuell = nullptr;
        QLineEdit *lE_Xaktuell = nullptr, *lE_Yaktuell = nullptr;
        QPushButton *pB_grossanzeige = nullptr;
        /// The equivalence point estimated so far ("Äquivalenzpunkt ≈ …"),
        /// shown while a volume is recorded once the jump has passed.
        QLabel *l_aepSchaetzung = nullptr;
        // The pair of channel 2, made when the second meter is set up.
        QPointer<QLabel> l_X2aktuell, l_Y2aktuell;          // "X2-Wert:", "Y2-Wert:"
        QPointer<QLineEdit> lE_X2aktuell, lE_Y2aktuell;
    };
    Messpanel messpanel;

    // Unit labels of curve 1 and 2 and the scaling area.
    MyLabel *yEinheitLabel = nullptr;
    MyLabel *xEinheitLabel = nullptr;
    MyLabel *skalierLabel = nullptr;
    MyLabel *x2EinheitLabel = nullptr;
    MyLabel *y2EinheitLabel = nullptr;
    MyLabel *letztesLabel = nullptr;    // the unit label clicked last

    // ---- Menus and tool bars ----
    /// Every menu action but "Datei &öffnen...", in menu order.
    QList<QAction *> menuAktionen;
    QAction *oeffnenAktion = nullptr;         // "Datei &öffnen..."
    /// The menu actions a running measurement locks (the menu table says which).
    QList<QAction *> messGesperrteAktionen;
    QList<QToolButton *> werkzeugKnoepfe;
    QToolButton *infosKnopf = nullptr;

    // ---- Program state ----
    QString dateiPfad;          // folder of the last file, with trailing "/"
    QString dateiName;          // full path shown in the status bar
    /// Permanent part of the status bar: "geladene Datei:  ..." stays there
    /// while menus show their status tips in the message part.
    QLabel *l_geladeneDatei = nullptr;
    /// Permanent part of the status bar, left of the file name: the
    /// equivalence point and line equations of the last evaluation, kept
    /// until the next evaluation starts or the curves are deleted.
    QLabel *l_auswertung = nullptr;
    QString dateiEndung;        // extension in upper case
    QString startVerzeichnis;   // working directory at start
    /// Folder of the shipped datfiles/, icons/, hilfe/ and beispiele/:
    /// `datenBasis` when set (by main), else the working directory at start.
    QString datenOrdner;
    static QString datenBasis;
    /// @p relativ ("icons/open.png", "datfiles/Basen.dat") below `datenOrdner`.
    QString datenPfad(const QString &relativ) const;
    double punktGroesse = 6.0;  // marker diameter in pixels
    bool punktstilErzwingen = false;
    MyFrame *persistentFrame = nullptr;
    MyOnlineHelp *hilfeFenster = nullptr;
    QList<MyLinie *> linienListe;   // lines of the evaluations

    // ---- Plot ----
    PunktLayer *punkte = nullptr;             // value markers
    PunktLayer *auswertungsPunkte = nullptr;  // markers of the evaluations
    QColor punktFarbe;                        // marker colour while recording
    plot::Spaltenauszug spaltenauszug;        // finds the pixel columns of the lines
    double sliderYMin = 0, sliderYMax = 0;    // Y limits remembered for slider scaling
    // Region selection of the image export: armed, dragging, rectangle valid.
    bool auswahlModus = false, auswahlZiehen = false, auswahlGueltig = false;
    QPoint auswahlStart, auswahlEcke;
    QElapsedTimer auswahlUhr;
    // Format of the armed image export; the choice lasts for one export.
    bool bitmapFarbe = false, bitmapSW = false;
    bool bitmapAufnahme = false;    // the export grabs the window right now
    /// The value-to-pixel mapping of the current limits and axis mode.
    plot::Abbildung abbildung() const;
    /// Places a marker for every shown value (after a redraw).
    void punkteSetzen();
    /// The lines of every curve not in @p ohne, with the current limits.
    void linienZeichnen(QPainter &p, const std::array<bool, 4> &ohne);
    /// Handles a click on a value or evaluation marker.
    void punktGeklickt(MyPunkt *p, Qt::MouseButton taste, Qt::MouseButtons tasten);
    /// Hands a finished region selection on (image export).
    void auswahlFertig(const QRect &r);
    /// Hides the widgets that must not appear in an exported image (the
    /// list, its label, the style buttons and, with one curve, the sliders).
    /// @return each hidden widget with its visibility before.
    QVector<QPair<QWidget *, bool>> bitmapWidgetsVerbergen();
    /// The armed region selection makes an SVG image instead of a PNG.
    bool svgAuswahl = false;
    /// Writes the region @p r of the window as an SVG image (file dialog first).
    void svgSpeichern(const QRect &r);

    // ---- Report ----
    /// The results of the evaluations done since the curves were loaded, as
    /// the report lists them; emptied when all curves are deleted.
    QVector<bericht::Ergebnis> berichtErgebnisse;
    /// The editing steps the report lists, in plain words, oldest first; no
    /// function, or an empty list, leaves the section out.
    std::function<QStringList()> bearbeitungsSchritte;
    /// Everything the report shows, from the store, the plot's limits and
    /// unit labels, the results and the editing steps.
    bericht::Daten berichtDaten(bool wertetabelle);

    // ---- Shared helpers ----
    /// Warning box with the main window as parent, bold text and Ok.
    /// Warning in bold; @p ueber is the window it belongs to (the frame the
    /// user works in), so that closing it gives that window the focus back.
    void meldung(const QString &titel, const QString &text, QWidget *ueber = nullptr);
    /// Top-left corner that centres the main window on the desktop.
    QPoint zentriert() const;
    /// Top-left corner that centres a dialog of the given size over the main window.
    QPoint zentriertFuer(int breite, int hoehe) const;
    /// Top-left corner for a dialog of @p groesse beside the plot area, on
    /// the side with more room on the screen, so that the curves it works on
    /// stay in view.
    QPoint nebenDemPlot(const QSize &groesse) const;
    /// The no-data guard: false (after the warning) when no values are listed.
    bool werteVorhanden();
    /// The no-data warning itself, for operations that test the values otherwise.
    void keineWerteWarnung();

    // ---- Reading files ----
    /// Forgets the cells picked in a file preview.
    void vorschauAuswahlLeeren();
    /// File dialog "Datei auswählen und laden" (skipped when @p vorgabe names
    /// the file), then the file or both files of a two-channel set.
    void open_file(const QString &vorgabe = QString());
    /// "Messwerte laden" with the file already chosen: the same questions
    /// first, then the file itself instead of the file dialog when @p pfad is
    /// given (command line, drop on the window).
    void dateiOeffnen(const QString &pfad);
    /// Loads the file named as the first program argument, if any.
    void startArgumente(const QStringList &argumente);
    /// Loads one file: a native file at once, any other into the preview.
    /// @return false when the file could not be read (after the warning).
    bool dateiLaden(const QString &pfad);
    /// A table the recogniser is sure of, loaded after one confirmation as
    /// one curve per chosen Y column; when it is unsure or the confirmation
    /// is cancelled, the preview of the recognised table with its proposal.
    /// false: the file is left to the preview of words.
    bool tabelleLaden(const QString &pfad);
    void tabellenKurveUebernehmen(const data::TabellenKurve &k);
    /// Shows the unit labels of the curve just appended: the green second
    /// set when @p gruenLabels, else the first set.
    void einheitenLabelsZeigen(bool gruenLabels);
    /// The curve-deletion question and its common consequences (delete all,
    /// choose one curve, or keep); returns the text of the chosen button.
    /// Without @p kurvenWahl, "eine Kurve" keeps the curves (simulation).
    QString kurvenLoeschenFragen(bool kurvenWahl = true, bool dateiLaden = false);
    /// Takes over the curve of a native file: units, info, values, list rows.
    void nativKurveUebernehmen(const data::NativDatei &d);
    /// The end of every load: curve style, "---" for empty unit labels, redraw.
    void kurveAbschliessen();
    /// Creates the curve-2 unit labels unless they exist.
    void kurve2LabelsAnlegen();
    /// Shows the second units in dark green on the curve-2 labels.
    void kurve2EinheitenZeigen();
    void vorschauZeigen(int spalten, const QVector<QStringList> &zeilen);
    /// The preview of a recognised table: headings whole, the proposed first
    /// X and Y cell marked, and "Vorschlag laden" to take them.
    void tabellenVorschauZeigen(const data::TabellenVorschau &v);
    /// Marks the proposal of a recognised table in the preview of today:
    /// the two cells selected, the headings of their columns whole, the
    /// recogniser's warnings and "Vorschlag laden".
    void vorschlagMarkieren(const data::VorschlagsZellen &z, const QStringList &warnungen);
    /// The line of the marked proposal, the warnings and "Vorschlag laden"
    /// in the preview frame below the table, which grows by their height.
    void vorschlagsLeiste(const QStringList &warnungen, int tabellenUnten);
    /// Loads the proposal marked in the preview.
    void vorschlagLaden();
    /// Loads the curve from the first X and Y cell of the preview and closes
    /// it; an error leaves the preview open for two new cells. Loaded as
    /// @p vorschlag, units and info that the file type's header rules leave
    /// empty come from the proposal.
    void vorschauKurveLaden(const data::Zelle &x, const data::Zelle &y,
                            const data::VorschlagsZellen *vorschlag = nullptr);
    /// Opens the preview of today for a file read by ladeVorschau().
    void vorschauOeffnen(const QString &pfad, const data::Vorschau &v);
    void anleitungZeigen();
    void vorschauSchliessen();
    /// Status bar "geladene Datei:  ..." and dateiName after a load, with a
    /// note on the lines left out when there are any.
    void geladeneDateiAnzeigen(const QString &pfad, const data::Uebersprungen &uebersprungen = {});

    QVector<int> xZelle, yZelle;            // clicked first X / Y cell: row, column
    bool vorschauKopf = false;              // the preview's first line is a header
    int vorschauSpalten = 0;
    QVector<QStringList> vorschauZeilen;    // cells of the preview table
    QString vorschauDatei;                  // path of the file in the preview
    // The recognised table in the preview; null for the preview of words.
    std::shared_ptr<const data::TabellenVorschau> erkannteVorschau;
    // The proposal marked in the preview; null without one.
    std::shared_ptr<const data::VorschlagsZellen> markierterVorschlag;
    // The frame the user worked in last (cleared when the main window itself
    // becomes active): a warning without an explicit window belongs to it, so
    // that closing the warning hands the focus back there.
    QPointer<QWidget> arbeitsRahmen;
    QPointer<MyFrame> vorschauRahmen;       // "Dateivorschau"
    QPointer<QTableWidget> vorschauTabelle;
    QPointer<MyFrame> anleitungRahmen;      // "Ersten X-Wert auswählen"
    QString xEinheitDatei, yEinheitDatei;   // units of the last foreign file; "" when it named none
public slots:
    void tabelle_dateivorschau_clicked(int zeile, int spalte);
public:

    // ---- Saving ----
    QString letzteSpeicherDatei;            // path chosen in the last save dialog
    /// Save dialog "Dateinamen eingeben", then speichereDatei().
    /// @param infoEingegeben true: the info was just entered and is messInfos;
    ///        false ("nein"): every file keeps its curve's info (kurvenInfos)
    void dateiSpeichern(bool infoEingegeben = true);
    /// Writes each curve into its own native file: curve 1 into fileName,
    /// the others into "name_2.vxl", ... (asking before replacing those),
    /// all or nothing, each with its curve's info line and units.
    void speichereDatei(const QString &fileName, bool infoEingegeben = true);
    /// A two-channel measurement whose channel files could not be written;
    /// "Datei speichern..." then saves them in a folder the user chooses.
    std::optional<data::ZweiKanalSatz> offenerZweiKanalSatz;
    /// Writes both channel files into the working folder, all or nothing,
    /// with the effects of speichere2Kanal() for each. On failure the set is
    /// kept in offenerZweiKanalSatz and the user told how to save it.
    bool zweiKanalDateienSchreiben(const QDateTime &ende);
    /// Asks for a folder and saves offenerZweiKanalSatz there as a
    /// two-channel set, then loads it as curves 1 and 2.
    void zweiKanalSatzRetten();
    /// Writes one channel file ("zweiKanal-1" or "zweiKanal-2" in its name).
    /// Writes one channel file into the working folder; false (after a
    /// warning) when it could not be written.
    bool speichere2Kanal(const QString &fileName, const QString &datum);
    /// Loads "./zweiKanal-1.vxl" and "./zweiKanal-2.vxl" as curves 1 and 2.
    void lade_2Kanal();
    /// Input frame "Messreihen-Infos" with the current messInfos.
    void infosEingeben();
    /// Writes the additional-info file of a two-channel set in the working directory.
    void zusatzinfosSchreiben(const QString &text);
    void zweikanal_voreingestellte_zusatzinfos();
    /// The additional info of the set in dateiPfad; empty when there is none.
    QString lade_2kanal_Zusatzinfos();

    // ---- Curve store operations (bereicheNeuBilden is the store's own) ----
    void listeNeuFuellen();
    void punkteLoeschen();
    void alleKurvenLoeschen();
    /// The curve infos text of the "Infos" button.
    QString kurvenInfosText() const;

    // ---- Measurement ----
    bool gleichlaufBuerette = false;    // constant-flow burette: ticks become ml
    QPointer<MyMess> aktuelleMessung;   // the measurement object created last
    bool zweiKanalAngefordert = false;  // "ja" in "2-Kanalmessung:"; first meter set up
    bool tastenMessung = false;         // each Return press records a value
    bool ohneVolumen = false;           // time-only measurement was chosen once
    double zeit100ml = 100;                // seconds the constant-flow burette needs for 100 ml
    double volumenProTaste = 1.0;       // ml per Return press, taken at the first press
    MyTaste *taste = nullptr;           // created anew by every burette choice
    int beendeteKanaele = 0;            // ended objects of a two-channel measurement
    QPointer<WertListe> messListe;    // rows recorded so far, over the plot while recording
    QPointer<MyFrame> tastenFrame;      // "Return-Tastenmessung", kept for its spin box
    QPointer<QDoubleSpinBox> tastenSpinBox;
    QPointer<QWidget> gleichlaufFrame;  // "Gleichlaufbürette: Maßlösung"
    QPointer<QLineEdit> zeit100mlEdit;
    QList<QObject *> messSperre;        // signal senders blocked while recording (fuerMessungSperren)
    /// The values of a two-channel measurement by meter, paired for the list.
    std::shared_ptr<measurement::ZweiKanalAufnahme> zweiKanalAufnahme;
    /// Creates the port of a new measurement object; empty: the real serial port.
    std::function<measurement::SerialPort *(QObject *eltern)> portFabrik;
    /// Names offered by "Schnittstelle auswählen"; empty: the machine's ports.
    std::function<QStringList()> portNamenQuelle;

    /// The steps of messen(): no curve loaded (else the warning), the
    /// question that leads to the meter choice, the meter choice itself.
    bool messungMoeglich();
    bool messungBestaetigt();
    void wandlerAuswahlZeigen();
    /// The meter choice was confirmed: sets up a measurement object.
    void wandlerGewaehlt(const QString &geraetSchluessel, bool zweiKanal);
    /// The three ways out of the burette choice.
    void ohneVolumenWaehlen(MyFrame *buerettenFrame);
    void gleichlaufWaehlen(MyFrame *buerettenFrame);
    void tastenmessungWaehlen(MyFrame *buerettenFrame);
    /// Appends recorded value number xWerte.size() + 1 to the store and the
    /// form: units at the first value, the curve style, the count and, unless
    /// @p neuZeichnen is false, a redraw.
    void messwertEintragen(double x, double y, const QString &xEinheit, const QString &yEinheit,
                           bool neuZeichnen = true);
    /// While a single curve over a volume (ml) is recorded: the equivalence
    /// point estimated from the values so far, in the status bar and the
    /// measuring panel; nothing before the jump has passed.
    void aepSchaetzungZeigen();
    /// The save question at the end of a recording; for a curve over a
    /// volume it offers the method comparison as well ("Methodenvergleich").
    void messendeSpeichern();
    /// The save question "Speicherung der Messreihe", shown; nothing when
    /// there are no values or a two-channel set is to be saved first.
    MyFrame *speicherFrage();
    /// Two-channel recording: the channel buffers, the store and the plot take
    /// the channels as recorded so far, channel 1 as curve 1, channel 2 as curve 2.
    void zweiKanalKurvenZeigen();
    /// The X and Y units of the curves of a two-channel recording (one
    /// curve per channel in @p kanaele) and the curve-1 unit labels.
    void zweiKanalEinheitenZeigen(const QVector<int> &kanaele);
    /// Forgets a measurement object that has ended or was cancelled.
    void messungVergessen(MyMess *messung);

    // ---- What a measurement object does with the main window ----
    // Besides these, a measurement object reads and fills the measuring
    // panel, the curve store's value lists and the measurement state above.
    /// The five main buttons ("Programm beenden", "Kurve löschen", "Kurve
    /// zeichnen", "Messwerte laden", "Messen"); hidden while a measurement is
    /// set up or runs, so that no second one starts and nothing is loaded
    /// into the store it fills.
    void hauptknoepfeZeigen(bool sichtbar);
    /// Locks the main window for the recording: the menu entries the menu
    /// table marks, the list of values and every tool button but "Infos";
    /// Return and Escape go to the main window from now on.
    void fuerMessungSperren();
    /// Undoes fuerMessungSperren() (any number of times); the finished curve
    /// may be drawn in every style again (the recording allowed only lines).
    void messsperreAufheben();
    /// Hides the list of values for the recording (the small live list
    /// shows the rows); returns whether it was visible.
    bool werteListeVerbergen();
    /// Shows or hides the list of values with its count below it.
    void werteListeZeigen(bool sichtbar);
    /// Empties the store's value lists (all values, both channels, the
    /// original values) for a new recording.
    void messpufferLeeren();
    /// Shows recorded rows in the list of values and in the small live list
    /// over the plot (made at the first row), with the count @p anzahl.
    void messzeilenZeigen(const QStringList &zeilen, int anzahl, bool zaehlerZeigen = false);
    /// The fields of channel 2 ("X2-Wert:", "Y2-Wert:"), made hidden when the
    /// second meter is set up and removed at the end of the measurement.
    void kanal2FelderAnlegen();
    void kanal2FelderEntfernen();
    /// The message part of the status bar.
    void statusMelden(const QString &text);
    /// The recording has ended: not running any more, "Programm beenden"
    /// back, the status bar says so, and the recorded curve gets its end.
    void messungAbgeschlossen();
    /// The journal of the running measurement: opened at the start in the
    /// user's data folder ("journal/"), every recorded value appended as it
    /// is recorded, marked finished at the clean end.
    void journalBeginnen();
    void journalNachtragen();
    void journalBeenden();
    /// The folder of the journals.
    static QString journalOrdner();
    /// At start: asks for every unfinished journal whether to restore it
    /// ("wiederherstellen": its curves, then the save dialog), to move it
    /// to "verworfen/" or to keep it for later; finished journals older
    /// than 7 days are removed.
    void journalePruefen();
    /// Loads the curves of a journal as the measurement would have left them.
    void journalWiederherstellen(const data::Journal &j);
    std::unique_ptr<data::JournalSchreiber> journal;
    QTimer *journalSyncUhr = nullptr;   // brings a value written between two syncs to the disk
    QVector<int> journalGezaehlt;       // values in the journal, per channel
    /// The end of a one-channel recording: the curve is rebuilt from the
    /// rows recorded (the live list, else the list of values), with the
    /// units of the recording, and gets its info line.
    void messkurveNeuAufbauen(const QString &yEinheit);
    /// The note of a two-channel Return-key measurement at the first press.
    void tastenHinweis();

    // ---- Editing ----
    /// "ja"/"alle Kurven" of the curve-deletion question: remove everything.
    void kurvenLoeschenBestaetigt(bool zweiKanalWarGeladen);
    bool loeschModus = false;                   // a click on a marker deletes its value
    int loeschUnten = 0, loeschOben = 0;        // numbers of the range dialog
    double umrechnungsParameter = 0.0;          // factor f or summand a
    QPointer<QLabel> xFormelLabel, yFormelLabel;    // last transformation of each axis
    QPointer<MyFrame> umrechnungsWahl;          // "Umrechnung der X- oder Y-Werte"
    QPointer<MyFrame> umrechnungsEingabe;       // input dialog of one kind of transformation
    QPointer<MyFrame> grenzenRahmen;            // "Änderung der Koordinaten-Grenzen"
    QPointer<MyFrame> einheitenRahmen;          // "Einheiten der Messwerte"
    int einheitenKurve = 1;                     // curve whose unit labels the open dialog sets
    QPointer<MyFrame> mlRahmen;                 // "X-Werte in ml-Werte umrechnen"
    int sliderXPosition = 0, sliderYPosition = 0;   // last applied slider positions
    /// The question "Messwert löschen" for value @p index (0-based), then the deletion.
    void messwertLoeschen(int index);
    /// Applies the transformation of a kind key with the text of its input dialog.
    void umrechnungAnwenden(const QString &schluessel, const QString &eingabe);
    /// The range deletion with the texts of the range dialog.
    void bereichLoeschen(const QString &unten, const QString &oben);
    /// Deletes or hides curve 1 to 4 chosen in the curve-choice dialog.
    void kurveLoeschen(int kurve);
    void kurveVerbergen(int kurve);
    /// Writes the units entered in the units dialog to the labels of its curve.
    void einheitenSetzen(const QString &xEinheit, const QString &yEinheit);
    /// What the smoothing and derivative dialogs ask for.
    struct GlaettungsEingabe
    {
        int kurve = 0;                  // 0-based
        int fenster = 11, ordnung = 2;  // values per window, polynomial order
        bool ersetzen = false;          // smoothing: replace the curve instead of adding one
        bool geglaettetAbleiten = true; // derivative: of the smoothed curve
    };
    QPointer<MyFrame> glaettungsFenster;        // "Glätten (Savitzky-Golay)" or "1./2. Ableitung anzeigen"
    /// Opens that dialog; @p ableitung 0 smooths, 1 or 2 shows that derivative.
    void glaettungsDialog(int ableitung);
    /// X and Y of curve @p kurve (0-based).
    void kurvenWerte(int kurve, QVector<double> &x, QVector<double> &y);
    /// Smooths (ableitung 0) or adds the derivative as a new curve, as one
    /// undo step. @return false, after the message over @p ueber, when the
    /// curve cannot be smoothed or no curve is free.
    bool glaettungAnwenden(const GlaettungsEingabe &e, int ableitung, QWidget *ueber);
    /// Appends a computed curve and shows it, its units on the curve-2
    /// labels when it is the second.
    void kurveHinzufuegen(const QVector<double> &x, const QVector<double> &y, const QString &xEinheit,
                          const QString &yEinheit, const QString &info);

    // ---- Undo and redo ----
    QUndoStack *schritte = nullptr;             // one step per change of the curves or their display
    QAction *rueckgaengigAktion = nullptr;      // "Rückgängig: …"
    QAction *wiederholenAktion = nullptr;       // "Wiederholen: …"
    QAction *schritteAktion = nullptr;          // "Bearbeitungsschritte"
    QPointer<MyFrame> schritteFenster;          // "Bearbeitungsschritte" with the list of steps
    /// The store as the last step left it; every step is a difference from it.
    editing::Speicherstand letzterStand;
    int schrittTiefe = 0;                       // open brackets; only the outermost makes a step
    bool messSchrittOffen = false;              // a measurement's step runs from its lock to its release
    /// The store's part of a step and what the window shows of it.
    editing::Speicherstand standAufnehmen() const;
    /// Writes @p s into the store and the window and redraws.
    void standHerstellen(const editing::Speicherstand &s);
    void anzeigeSetzen(const editing::Anzeige &a);
    /// Takes a step back (or does it again) from letzterStand.
    void schrittAnwenden(editing::Schritt &schritt, bool zurueck);
    /// Brackets a change: what the store went through in between becomes
    /// one step named @p text (bearbeitung::Schrittklammer does both).
    void schrittBeginnen();
    void schrittBeenden(const QString &text);
    /// Opens the step of a measurement, before its first value is recorded
    /// (fuerMessungSperren opens it too, if it is not open yet).
    void messSchrittOeffnen();
    /// Ends the step of a measurement, if one is open.
    void messSchrittSchliessen();

    // ---- Chemistry ----
    QString auswahlName;                // chosen acid or base
    double auswahlPKS = -111;           // pKS (calculator) or first pK (simulation)
    double auswahlPKB = -222;           // pKB (calculator) or second pK (simulation)
    double simPK3 = 0;                  // third pK of the simulation
    QString pufferBase, pufferSaeure;
    double pufferPKB = 0, pufferPKS = 0;
    QList<QLineEdit *> eingabeFelder;   // fields of the open concentration dialog
    bool gehaltOffen = false, waehleMass = false, waehleProbe = false;
    QPointer<CalcGehalt> gehaltFenster;         // the content window
    QPointer<MyFrame> haFenster;                // "Säuren und Basen"
    QPointer<QTableWidget> haTabelle;
    QPointer<MyFrame> pufferFenster;            // "Pufferlösung: pH-Berechnung"
    QPointer<MyFrame> phErgebnisFenster;        // the latest pH result, closed by the next one
    QPointer<QTableWidget> pufferTabelle;
    QPointer<QWidget> elementFenster;           // hidden host of the element table
    QPointer<QTableWidget> elementTabelle;
    QPointer<QLineEdit> formelFeld;             // line edit of the molar-mass dialog
    QString simModus, titrator;
    double cTitrator = 0.1, cTitrand = 0.1, vTitrand = 10;
    QPointer<MyFrame> simFenster;               // the simulation's table window
    QPointer<QTableWidget> simTabelle;
    QPointer<MyFrame> simVorgabe;               // presets dialog
    QPointer<MyFrame> simEigene;                // own-input dialog of the simulation
    /// Releases the plot-style buttons once the last dialog of the
    /// simulation is gone without a successor.
    void simDialogBeobachten(QWidget *dialog);
    QPointer<QComboBox> simSchritt;
    /// Fills a shaped table view from datfiles/ + @p datei of `datenOrdner`; false (after
    /// the warning, the host window deleted unless the key is "molareMasse")
    /// when the file cannot be read.
    bool tabelleLaden(const QString &datei, QTableWidget *tabelle, const QString &schluessel);
    /// The own-input dialog of an acid or base: the pH calculator's (one pK)
    /// or the simulation's (three pK).
    void eigeneEingabeDialog(bool saeure, bool simulation);
    /// Takes the own input of that dialog over and goes on.
    void eigeneEingabeUebernehmen(bool saeure, bool simulation, const QString &name, const QStringList &pks);
    /// Own input of a buffer pair.
    void eigenerPuffer(const QStringList &felder);
    /// The concentration dialog of an acid or base, and of a buffer.
    void konzentrationsDialog();
    void pufferKonzentrationsDialog();
    /// The molar-mass input dialog (shown anew after every result or error).
    void molmasseDialog();
    /// The presets dialog of the simulation.
    void simVorgabeDialog();
    /// Releases the plot-style buttons blocked while the simulation asks.
    void simulationBeenden();
    /// Runs the simulation with the members and appends the curve.
    void simulationRechnen(double schrittMl, const QStringList &texte);

    // ---- Hooks for the dialog frames ----
    void punktGroesseSetzen(double groesse);

    // ---- Evaluation ----
    // Picking limits on the markers, shared by the three-line method and the
    // peak areas; the two modes exclude each other.
    bool dreiGeradenModus = false;      // three-line limits are being picked
    bool gcModus = false;               // peak-area limits picked, or their hatching shown
    int geradenAnzahl = 0;              // N: lines (1 to 3) or areas (1 to 5); 0 before "weiter"
    QVector<int> grenzen;               // picked limits: value indices in click order
    bool aepAnzeigen = false;           // mark and list the equivalence point of the run
    bool gleichungenAnzeigen = false;   // list the equations of the run
    QString gleichungenText;            // equations of the last run that showed them, one a line
    QVector<double> flaechen;           // A1 ... AN and their sum after a peak-area run
    QVector<QPointF> grenzKreise;       // range ends of the last fit, painted once
    QPointer<MyFrame> auswertungsDialog;    // "Ausgleichsgeraden, ÄP-Anzeige" or "GC-Flächenbestimmung"
    QPointer<QWidget> grenzenAnleitung;     // asks for the clicks; closed at the first pick
    QPointer<QWidget> grenzenFenster;       // lists the picked limits
    QPointer<QTextEdit> grenzenTextfeld;
    QPointer<QWidget> gcErgebnisFenster;    // "rel. Flächeneinheiten FE"
    // Slope method.
    QVector<double> steigungen;         // negated slopes of the last run, by value index
    int aepIndex = 0;                   // value index of its equivalence point
    bool steigungAnzeige = false;       // the paint draws the slope curve
    bool kurve1Gewaehlt = false, kurve2Gewaehlt = false;   // two-channel curve choice
    double steigungMin = 0;             // smallest slope the drawing is scaled by
    evaluation::SteigungsBild steigungsBild;

    /// "weiter" of the count dialogs: N and the display choices, then the
    /// window that asks for the clicks.
    void grenzenWahlBeginnen(int anzahl, bool aep, bool gleichungen);
    /// A marker in limit-pick mode was clicked. @return false when no limit
    /// is wanted now (the dialog is still open or all are picked).
    bool grenzeGewaehlt(int index);
    /// The cancel of a count dialog: the picking it began ends, and no
    /// marker stays armed for it.
    void grenzenWahlAbbrechen(bool gc, bool dreiGeraden);
    /// The curve chosen for the slope method: 1, 2, or 0 for none.
    void aepKurveGewaehlt(int kurve);
    /// What a redraw and deleting all curves do to the evaluations.
    void auswertungBeimNeuzeichnen();
    void auswertungZuruecksetzen();
    /// Writes @p text into l_auswertung (also as its tool tip); empty hides it.
    void auswertungsErgebnisZeigen(const QString &text);
    /// Painting of the evaluations: the slope curve, then (after the curve
    /// lines) the hatching of the peak areas and the range ends of a fit.
    void steigungskurveZeichnen(QPainter &p);
    void auswertungZeichnen(QPainter &p);
    void dreiGeradenAuswerten();
    void gcFlaechenAuswerten();
    void gcSchraffurZeichnen(QPainter &p);
    // Automatic peak search: proposed limits shown while its dialog is open.
    QVector<int> peakVorschlag;             // value indices, left/right per peak
    QPointer<MyFrame> peakDialog;           // "Peaks automatisch finden"
    // Counts the peak dialogs: a dialog that goes clears the proposal only
    // when it is still the newest (a new search replaces it first).
    int peakDialogNummer = 0;
    double peakMindestProzent = evaluation::standardMindestProzent; // last used, percent
    /// Searches curve 1 with the minimum prominence @p mindestProzent and
    /// shows the proposal in a new dialog; a German message when none is found.
    void peaksSuchen(double mindestProzent);
    /// Shows @p grenzen (value indices, pairs) as the current proposal.
    void peakVorschlagZeigen(const QVector<int> &grenzen);
    /// Confirm of the peak dialog: the peak-area evaluation with these limits.
    void peakGrenzenAuswerten(const QVector<int> &grenzen);
    void peakVorschlagZeichnen(QPainter &p);
    /// Closes the results and windows of an earlier peak-area run; with
    /// @p grenzen the areas of these limits are evaluated as if clicked.
    void gcNeuBeginnen(const QVector<int> &grenzen = {});
    void steigungenAuswerten(evaluation::SteigungsFall fall);
    // Comparison of the equivalence-point methods and the fit of the simulation.
    QPointer<MyFrame> vergleichsFenster;    // "Äquivalenzpunkt: Methodenvergleich"
    QPointer<MyFrame> anpassungsDialog;     // "Simulation anpassen"
    int auswertungsKurve = 0;               // curve (0 to 3) the two work on
    /// Asks for the curve when several are loaded. @return false when cancelled.
    bool auswertungsKurveWaehlen(const QString &titel);
    /// X and Y of curve auswertungsKurve.
    void auswertungsKurveWerte(QVector<double> &x, QVector<double> &y) const;
    /// Runs the four methods (Gran over @p von..@p bis; automatic when
    /// von ≥ bis), fills the comparison window and marks the points.
    void vergleichRechnen(double von, double bis);
    void vergleichsTabelleFuellen(const QVector<evaluation::AepPunkt> &punkte, double von, double bis);
    void vergleichsMarkenSetzen(const QVector<evaluation::AepPunkt> &punkte);
    /// "anpassen" in the fit dialog: reads the entries, fits, adds the curve.
    void anpassungRechnen();
    /// The information "maximal 4 Messkurven" when four curves are loaded.
    /// @return true when it was shown.
    bool vierKurvenMelden();
    /// The fitted curve as a further curve, with its info text.
    void anpassungsKurveAnhaengen(const chemistry::AnpassungsEingabe &e, const chemistry::Anpassung &a);
    /// Fills the pixel caches from the current limits when they are empty.
    void pixelCacheFuellen();

public slots:
    // Application shell
    void pB_beendenClicked();
    void about_pro();
    void onlinehilfe();

    // Measurement data
    void pB_einlesenClicked();
    void infos_speichern();
    /// "Als CSV speichern": all curves side by side in a spreadsheet table.
    void alsCsvSpeichern();
    void Infos_Messreihe();

    // Plot
    void pB_zeichnenClicked();
    void alleWerteAnzeigen();
    void alleWerteAusblenden();
    void daten_rechteY_Achse();
    void hide_rechteYachse();
    void radius_groesse();
    void showhide_XYslider();
    void kurven_infos();
    void Bitmap();
    void in_list_click();
    /// "Bild als SVG speichern …": arms the region selection for an SVG image.
    void bildAlsSvg();

    // Report
    void berichtDrucken();
    void berichtAlsPdf();

    // Editing
    void vertauscheMesswerte();
    void Messwerte_umrechnen();
    void sec2ml();
    void UrMesswerteHolen();
    void loesche_Messwert();
    void delete_messwerte();
    void pB_loeschenClicked();
    void kurve_verbergen_0();
    void kurve_anzeigen();
    void KoorSystemVeraendern();
    void alteKoorSysGrenzen();
    void XYeinheit_label();
    void skaliere_Xachse(int wert);
    void skaliere_Yachse(int wert);
    void in_list_dclick_delete(int zeile);
    void x_umrechnen();
    void y_umrechnen();
    void kurve_verbergen(const QString &modus);
    void new_Xug_Koorsys();
    void new_Xog_Koorsys();
    void new_Yug_Koorsys();
    void new_Yog_Koorsys();
    void xwerte2ml();
    /// "Glätten (Savitzky-Golay)", "1. Ableitung anzeigen", "2. Ableitung anzeigen".
    void kurve_glaetten();
    void ableitung1_anzeigen();
    void ableitung2_anzeigen();
    /// "Bearbeitungsschritte": the steps, a click goes back to one.
    void bearbeitungsschritte();

    // Evaluation
    void dreigeraden_methode();
    void aep_steigung();
    void aep_methodenvergleich();
    void simulation_anpassen();
    void Flaechen_Integration();
    /// "Peaks automatisch finden": search, proposal dialog, then the areas.
    void peaks_automatisch();
    void GeradenGleichungen_anzeigen();
    void GC_repaint();

    // Chemistry
    void pH_simulation();
    void pH_calc_auswahl();
    void pH_saueralkalisch();
    void pH_puffer();
    void tabelle_HA_B_clicked(int zeile);
    void tabelle_Puffer_clicked(int zeile);
    void pH_berechnungen();
    void GehaltsBerechnung();
    void Gehalt_massl_saueralkali();
    void Gehalt_probe_saueralkali();
    void molareMasse();
    void berechneMolmasse();
    void Acid_Clicked(int zeile);
    void ph_simul_Vorgabe();

    // Measurement
    void frame_tastenmessung();
    void pB_GrossanzeigeKlick();
    void messen();
    void frame_gleichlaufbuer_sec2ml();
    void ok_100mlzeit();
    void get_werte_taste_1_kanal();
    void get_werte_taste_2_kanal();
protected:
    // Return records a value and Escape ends the measurement while one runs.
    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;
    /// Around every rebuild of the curve ranges: the right Y axis goes
    /// before, the curve count in the "Infos" tool tip and the button of
    /// the right axis come after.
    void vorBereicheNeuBilden() override;
    void nachBereicheNeuBilden() override;
public slots:

signals:
    /// The user confirmed the exit question; the application quits next.
    void programmEnde();
    /// Result windows of the value transformation must close (several curves).
    void umrechnungsFensterSchliessen();
    /// An open limits window of an evaluation must close.
    void grenzenFensterSchliessen();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    void formAufbauen();
    void menuesAufbauen();
    void werkzeugleistenAufbauen();
    void schritteAufbauen(QMenu *menue);
    void schritteLeisteAufbauen();
    void verbindungenHerstellen();
    void startzustand();
};

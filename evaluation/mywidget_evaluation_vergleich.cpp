// The comparison of the equivalence-point methods in the main window: the
// curve choice, the window with the table and the Gran range, and the
// coloured markers of the methods' points.
#include "app/mywidget.h"

#include "ui/dateirahmen.h"
#include "data/kurvenspeicher.h"
#include "evaluation/aequivalenzvergleich.h"
#include "plot/mypunkt.h"
#include "plot/punktlage.h"
#include "plot/punktlayer.h"
#include "plot/scalemap.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "numbers/zahltext.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

namespace {

// Shared by the window, the curve question and the error message, so all three carry the same
// title.
const QString vergleichTitel = QStringLiteral("Äquivalenzpunkt: Methodenvergleich");

// One colour per method, none of them a curve colour.
const QColor methodenFarben[] = {QColor(Qt::magenta), QColor(Qt::red), QColor(255, 140, 0), QColor(Qt::darkCyan)};

QDoubleSpinBox *bereichsFeld(QWidget *eltern, int x)
{
    auto *f = new QDoubleSpinBox(eltern);
    f->setGeometry(x, 296, 80, 26);
    // The field rounds what setValue stores to two decimals, so a proposed limit comes back
    // rounded when the user recalculates with it unchanged.
    f->setDecimals(2);
    f->setRange(0, 1e6);
    f->setSingleStep(0.5);
    // The comma of the window's other numbers, whatever the desktop's language.
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    f->setLocale(deutsch);
    // The position decides the name: the field at x = 135 becomes granVon, the one at 250 granBis.
    // vergleichsTabelleFuellen looks the fields up by these names, so neither may be moved across
    // 200.
    f->setObjectName(x < 200 ? QStringLiteral("granVon") : QStringLiteral("granBis"));
    return f;
}

// Beside the main window when the screen has room, else below the plot
// area, so that the marked points stay visible.
QPoint vergleichsPlatz(MyWidget *w, const QSize &groesse)
{
    const QRect bild = w->screen()->availableGeometry();
    const QRect haupt = w->frameGeometry();
    // With the main window ending at 1000, a window 560 wide needs 1570 pixels: it fits beside it
    // on a screen ending at 1919, but not on one ending at 1365.
    if (haupt.right() + 10 + groesse.width() <= bild.right())
        return QPoint(haupt.right() + 10, haupt.top());
    QPoint p = w->mapToGlobal(QPoint(10, int(plot::ursprungY + plot::flaecheHoehe) + 30));
    // The inner limit keeps 30 pixels free below the window. The upper edge is applied last and
    // therefore wins on a screen too low for the window, so the top stays in view.
    p.setY(std::max(bild.top(), std::min(p.y(), bild.bottom() - groesse.height() - 30)));
    return p;
}

// The window's widgets; made once, filled by every run.
MyFrame *vergleichsFensterBauen(MyWidget *w)
{
    MyFrame *f = dateirahmen::neuerRahmen(w, vergleichTitel, 560, 376, true);
    f->move(vergleichsPlatz(w, f->size()));
    auto *kopf = new QLabel(f);
    // Widgets that later runs refill carry object names instead of being members. The filling
    // functions use the result of findChild without a null test, so a name has to be changed in
    // both places.
    kopf->setObjectName(QStringLiteral("kopf"));
    kopf->setGeometry(15, 8, 530, 22);
    // One row per method. Rows, methodenFarben and the method names share the same index, so a
    // further method needs a row and a colour too.
    auto *t = new QTableWidget(4, 4, f);
    t->setGeometry(15, 34, 530, 150);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->setColumnWidth(0, 170);
    t->setColumnWidth(1, 80);
    t->setColumnWidth(2, 60);
    t->horizontalHeader()->setStretchLastSection(true);
    // A long "Hinweis" wraps in a higher row instead of being cut off.
    t->setWordWrap(true);
    t->setTextElideMode(Qt::ElideNone);
    for (const char *name : {"spanne", "urteil"}) {
        auto *l = new QLabel(f);
        l->setObjectName(QLatin1String(name));
        // qstrcmp gives 0 for equal texts, so "spanne" lands at y = 192 and "urteil" one line
        // below it at 214.
        l->setGeometry(15, qstrcmp(name, "spanne") == 0 ? 192 : 214, 530, 22);
    }
    // The half-equivalence point, its pKS beside it and the note where the pKS holds.
    auto *halb = new QLabel(f);
    halb->setObjectName(QStringLiteral("halb"));
    halb->setGeometry(15, 240, 400, 22);
    auto *pks = new QLabel(f);
    pks->setObjectName(QStringLiteral("pks"));
    pks->setGeometry(420, 240, 125, 22);
    auto *hinweis = new QLabel(QStringLiteral("Gilt für schwache Säuren (pKS etwa 3–10) in nicht zu verdünnter Lösung."), f);
    hinweis->setObjectName(QStringLiteral("pksHinweis"));
    hinweis->setGeometry(15, 262, 530, 20);
    QFont klein = hinweis->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.9);
    klein.setItalic(true);
    hinweis->setFont(klein);
    dateirahmen::text(f, QStringLiteral("Gran-Bereich von"), QRect(15, 296, 120, 26));
    QDoubleSpinBox *von = bereichsFeld(f, 135);
    dateirahmen::text(f, QStringLiteral("bis"), QRect(222, 296, 30, 26));
    QDoubleSpinBox *bis = bereichsFeld(f, 250);
    auto *einheit = new QLabel(f);
    einheit->setObjectName(QStringLiteral("einheit"));
    einheit->setGeometry(335, 296, 40, 26);
    // Repeats the whole calculation with the two field values, without asking for a curve again:
    // it takes the one auswertungsKurve names at the time of the click.
    QObject::connect(dateirahmen::knopf(f, QStringLiteral("neu berechnen"), QRect(395, 296, 150, 28)),
                     &QPushButton::clicked, w, [w, von, bis] { w->vergleichRechnen(von->value(), bis->value()); });
    QObject::connect(dateirahmen::knopf(f, QStringLiteral("schließen"), QRect(435, 336, 110, 28)),
                     &QPushButton::clicked, f, &QWidget::close);
    f->show();
    return f;
}

// The pH at half the equivalence volume of the first-derivative point, and
// the pKS beside it when the curve is that of a weak acid.
void halbAequivalenzZeigen(MyFrame *f, const QVector<double> &x, const QVector<double> &y,
                           const evaluation::AepPunkt &aep, const QString &xe, const QString &ye)
{
    auto *halb = f->findChild<QLabel *>(QStringLiteral("halb"));
    auto *pks = f->findChild<QLabel *>(QStringLiteral("pks"));
    auto *hinweis = f->findChild<QLabel *>(QStringLiteral("pksHinweis"));
    // A missing unit, empty or "---", counts as pH. With another unit, such as mV, half the
    // equivalence volume gives no pH, so the lines stay without a result.
    const bool phKurve = ye == QLatin1String("pH") || ye.isEmpty() || ye == QLatin1String("---");
    const evaluation::HalbAequivalenz h = aep.gefunden && phKurve ? evaluation::halbAequivalenz(x, y, aep.x)
                                                                  : evaluation::HalbAequivalenz{};
    // arg() with several texts fills all places in one pass, so a percent sign inside the unit
    // cannot be taken for a place.
    halb->setText(QStringLiteral("pH bei halbem Äquivalenzvolumen (%1 %2): %3")
                      .arg(numbers::kommaZahl(h.volumen, 2), xe, numbers::kommaZahl(h.ph, 2)));
    // The window is reused, so visibility is set both ways on every run; a line hidden for one
    // curve can return for the next.
    halb->setVisible(h.gefunden);
    pks->setText(QStringLiteral("<b>pKS ≈ %1</b>").arg(numbers::kommaZahl(h.ph, 2)));
    pks->setVisible(h.schwacheSaeure);
    hinweis->setVisible(h.schwacheSaeure);
}

// Without a tip of its own a cell shows its text as the tooltip, so text too wide for the column
// can still be read.
QTableWidgetItem *zelle(const QString &text, const QString &tipp = QString())
{
    auto *z = new QTableWidgetItem(text);
    z->setToolTip(tipp.isEmpty() ? text : tipp);
    return z;
}

} // namespace

// Sets auswertungsKurve, counted from 0, and returns false when the user cancels. With fewer than
// two curves there is nothing to ask and 0 stands. The reset comes before the question, so the
// earlier choice is gone after a cancel as well.
bool MyWidget::auswertungsKurveWaehlen(const QString &titel)
{
    auswertungsKurve = 0;
    if (kurvenAnzahl < 2)
        return true;
    QVector<dialoge::Knopf> knoepfe;
    for (int k = 1; k <= kurvenAnzahl; ++k)
        knoepfe << dialoge::Knopf{QStringLiteral("Kurve %1").arg(k)};
    knoepfe << dialoge::Knopf{QStringLiteral("abbrechen"), QMessageBox::RejectRole};
    const int wahl = dialoge::frage(this, titel, QStringLiteral("<b>Welche Messkurve soll ausgewertet werden?</b>"),
                                    knoepfe, 0, QMessageBox::Question, kurvenInfosText());
    // The buttons stand in curve order, so the answer is the curve index. With three curves 0 to 2
    // are curves and 3 is "abbrechen".
    if (wahl < 0 || wahl >= kurvenAnzahl)
        return false;
    auswertungsKurve = wahl;
    return true;
}

// Cuts the chosen curve out of the lists that hold all curves one after the other. The end of the
// span is exclusive: (120, 300) gives the 180 values from index 120 to 299.
void MyWidget::auswertungsKurveWerte(QVector<double> &x, QVector<double> &y) const
{
    const std::pair<int, int> s = data::kurvenSpanne(kurvenBereiche, auswertungsKurve);
    x = xWerte.mid(s.first, s.second - s.first);
    y = yWerte.mid(s.first, s.second - s.first);
}

void MyWidget::aep_methodenvergleich()
{
    if (!werteVorhanden() || messungLaeuft)
        return;
    // Must come before the evaluation, because auswertungsKurveWerte cuts the curve out by
    // kurvenBereiche.
    if (!bereicheAktuell)
        bereicheNeuBilden();
    if (!auswertungsKurveWaehlen(vergleichTitel))
        return;
    // Equal limits mean that no Gran range was given; vergleichRechnen then proposes one.
    vergleichRechnen(0, 0);
}

// Both the first run and the button of the window end here. One list of points goes to the table,
// the report and the markers, so the three agree. When kurvePruefen gives a reason, it is shown
// and everything from the previous run stays as it was.
void MyWidget::vergleichRechnen(double von, double bis)
{
    QVector<double> x, y;
    auswertungsKurveWerte(x, y);
    evaluation::anfangZusammenfassen(x, y);
    const QString grund = evaluation::kurvePruefen(x, y);
    if (!grund.isEmpty()) {
        meldung(vergleichTitel, grund);
        return;
    }
    const QVector<evaluation::AepPunkt> methodenPunkte = evaluation::alleMethoden(x, y, {von, bis});
    // Without a usable range, also for a reversed entry such as 12 to 8, the fields show the range
    // proposed from the first-derivative point at index 1. If that point was not found, the limits
    // stay as passed in.
    if (von >= bis && methodenPunkte[1].gefunden) {
        const evaluation::GranBereich b = evaluation::granBereichVorschlag(methodenPunkte[1].x);
        von = b.von;
        bis = b.bis;
    }
    if (!vergleichsFenster)
        vergleichsFenster = vergleichsFensterBauen(this);
    vergleichsTabelleFuellen(methodenPunkte, von, bis);
    bericht::ergebnisMerken(berichtErgebnisse,
                            bericht::vergleichsErgebnis(auswertungsKurve, methodenPunkte, xEinheiten.value(auswertungsKurve),
                                                        yEinheiten.value(auswertungsKurve)));
    vergleichsMarkenSetzen(methodenPunkte);
    vergleichsFenster->show();
    vergleichsFenster->raise();
}

void MyWidget::vergleichsTabelleFuellen(const QVector<evaluation::AepPunkt> &methodenPunkte, double von, double bis)
{
    MyFrame *f = vergleichsFenster;
    // value() gives an empty text for a curve without an entry, so a missing unit does not stop
    // the table.
    const QString xe = xEinheiten.value(auswertungsKurve), ye = yEinheiten.value(auswertungsKurve);
    const QStringList namen = evaluation::methodenNamen();
    f->findChild<QLabel *>(QStringLiteral("kopf"))
        ->setText(QStringLiteral("<b>Kurve %1:</b> ").arg(auswertungsKurve + 1) + kurvenInfos.value(auswertungsKurve));
    // Found by type alone, which works as long as the window holds a single table.
    auto *t = f->findChild<QTableWidget *>();
    t->setHorizontalHeaderLabels({QStringLiteral("Methode"), QStringLiteral("ÄP [%1]").arg(xe), ye,
                                  QStringLiteral("Hinweis")});
    for (int i = 0; i < methodenPunkte.size(); ++i) {
        const evaluation::AepPunkt &p = methodenPunkte[i];
        QTableWidgetItem *name = zelle(namen[i]);
        name->setForeground(methodenFarben[i]);
        // The table owns its items and deletes the one being replaced, so refilling leaves none
        // behind.
        t->setItem(i, 0, name);
        t->setItem(i, 1, zelle(p.gefunden ? numbers::kommaZahl(p.x, 3) : QStringLiteral("–")));
        t->setItem(i, 2, zelle(p.gefunden ? numbers::kommaZahl(p.y, 2) : QStringLiteral("–")));
        t->setItem(i, 3, zelle(p.fehler));
    }
    // The heights depend on the wrapped hints, so this has to follow the filling of the cells.
    t->resizeRowsToContents();
    const evaluation::AepVergleich v = evaluation::vergleichen(methodenPunkte, namen);
    f->findChild<QLabel *>(QStringLiteral("spanne"))
        ->setText(QStringLiteral("Spannweite: %1 %2 (übereinstimmend bis %3 %2)")
                      .arg(numbers::kommaZahl(v.spanne, 3), xe, numbers::kommaZahl(v.toleranz, 3)));
    f->findChild<QLabel *>(QStringLiteral("urteil"))->setText(QStringLiteral("<b>") + v.urteil + QStringLiteral("</b>"));
    f->findChild<QLabel *>(QStringLiteral("einheit"))->setText(xe);
    // The same preparation as in vergleichRechnen, so that the half-equivalence point is read from
    // the values on which the methods worked.
    QVector<double> x, y;
    auswertungsKurveWerte(x, y);
    evaluation::anfangZusammenfassen(x, y);
    halbAequivalenzZeigen(f, x, y, methodenPunkte[1], xe, ye);
    // Setting the fields starts no new run, since only the button is connected.
    f->findChild<QDoubleSpinBox *>(QStringLiteral("granVon"))->setValue(von);
    f->findChild<QDoubleSpinBox *>(QStringLiteral("granBis"))->setValue(bis);
}

void MyWidget::vergleichsMarkenSetzen(const QVector<evaluation::AepPunkt> &methodenPunkte)
{
    const QStringList namen = evaluation::methodenNamen();
    // The markers of an earlier comparison go; those of other evaluations stay.
    std::deque<MyPunkt> behalten;
    // A marker belongs to a comparison when its tip starts with a method name and a colon, the
    // form written below; the two must change together. The colon keeps a name from matching a
    // longer one that begins with it.
    for (const MyPunkt &p : auswertungsPunkte->alle())
        if (!std::any_of(namen.begin(), namen.end(), [&p](const QString &n) { return p.tip.startsWith(n + QLatin1Char(':')); }))
            behalten.push_back(p);
    const plot::Abbildung a = abbildung();
    // Without a right axis all curves share one pair of scales. With it, curve index 0 uses the
    // first curve's scales and every other index the second pair.
    const bool links = !a.rechteAchse || auswertungsKurve == 0;
    const plot::ScaleMap &sx = a.rechteAchse ? (links ? a.k1X : a.x2) : a.x;
    const plot::ScaleMap &sy = a.rechteAchse ? (links ? a.k1Y : a.y2) : a.y;
    const double groesse = punktGroesse + 4;
    for (int i = 0; i < methodenPunkte.size(); ++i) {
        const evaluation::AepPunkt &p = methodenPunkte[i];
        // A method without a point, or whose point yields no corner, gets no marker. The index
        // still counts methods, so the colours and names of the others do not shift.
        const auto ecke = p.gefunden ? plot::punktEcke(sx.toPixel(p.x), sy.toPixel(p.y), groesse) : std::nullopt;
        if (!ecke)
            continue;
        MyPunkt m(groesse, methodenFarben[i]);
        m.x = p.x;
        m.y = p.y;
        m.ecke = *ecke;
        m.tip = namen[i] + QStringLiteral(":\nX = ") + numbers::kommaZahl(p.x, 3) + QStringLiteral("\nY = ") + numbers::kommaZahl(p.y, 2);
        behalten.push_back(m);
    }
    // The kept markers go back together with the new ones. This also runs when no method found a
    // point, so outdated markers disappear.
    auswertungsPunkte->setzen(std::move(behalten));
}

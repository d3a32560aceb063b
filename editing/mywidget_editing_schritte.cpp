// Undo and redo: every change of the curves or of how they are shown is one
// step on the main window's undo stack. A step is the difference between the
// store before and after the change; taking it back or doing it again writes
// that state into the store and redraws as the editing does.
#include "app/mywidget.h"

#include "editing/mywidget_editing.h"
#include "plot/punktlayer.h"
#include "editing/loeschen.h"
#include "ui/dateirahmen.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"
#include "ui/wertliste.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <QUndoView>

namespace {

class SchrittBefehl : public QUndoCommand
{
public:
    SchrittBefehl(MyWidget *w, const QString &text, editing::Schritt schritt)
        : QUndoCommand(text), m_w(w), m_schritt(std::move(schritt))
    {
    }
    void undo() override { m_w->schrittAnwenden(m_schritt, true); }
    void redo() override
    {
        // Pushed after the change was made: the first redo has nothing to do.
        if (m_erstesMal)
            m_erstesMal = false;
        else
            m_w->schrittAnwenden(m_schritt, false);
    }

private:
    MyWidget *m_w;
    editing::Schritt m_schritt;
    bool m_erstesMal = true;
};

QString labelText(const MyLabel *l)
{
    return l ? l->text() : QString();
}

bool labelSichtbar(const MyLabel *l)
{
    return l && !l->isHidden();
}

QString formelText(const QLabel *l)
{
    return l && !l->isHidden() ? l->text() : QString();
}

} // namespace

void MyWidget::schritteAufbauen(QMenu *menue)
{
    schritte = new QUndoStack(this);
    schritte->setUndoLimit(0);
    // The report lists the steps done so far (those undone are not part of
    // what it shows).
    bearbeitungsSchritte = [this] {
        QStringList texte;
        for (int i = 0; i < schritte->index(); ++i)
            texte << schritte->text(i);
        return texte;
    };
    rueckgaengigAktion = schritte->createUndoAction(this, QStringLiteral("Rückgängig:"));
    wiederholenAktion = schritte->createRedoAction(this, QStringLiteral("Wiederholen:"));
    // Without a step the entries read plainly, not with the colon of the prefix.
    struct Art { QAction *aktion; const char *wort; void (QUndoStack::*signal)(const QString &); };
    for (const Art &a : {Art{rueckgaengigAktion, "Rückgängig", &QUndoStack::undoTextChanged},
                         Art{wiederholenAktion, "Wiederholen", &QUndoStack::redoTextChanged}}) {
        const QString wort = QString::fromUtf8(a.wort);
        auto setzen = [aktion = a.aktion, wort](const QString &t) {
            aktion->setText(t.isEmpty() ? wort : wort + QStringLiteral(": ") + t);
        };
        connect(schritte, a.signal, a.aktion, setzen);
        setzen(QString());
    }
    rueckgaengigAktion->setShortcut(QKeySequence(Qt::ALT + Qt::Key_Backspace));
    wiederholenAktion->setShortcut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z));
    rueckgaengigAktion->setStatusTip(QStringLiteral("den letzten Bearbeitungsschritt zurücknehmen"));
    wiederholenAktion->setStatusTip(QStringLiteral("den zurückgenommenen Bearbeitungsschritt wiederholen"));
    rueckgaengigAktion->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    wiederholenAktion->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    schritteAktion = new QAction(QStringLiteral("Bearbeitungsschritte"), this);
    schritteAktion->setStatusTip(QStringLiteral("alle Bearbeitungsschritte anzeigen und zu einem zurückgehen"));
    connect(schritteAktion, &QAction::triggered, this, &MyWidget::bearbeitungsschritte);
    QAction *erste = menue->actions().value(0);
    menue->insertActions(erste, {rueckgaengigAktion, wiederholenAktion, schritteAktion});
    menue->insertSeparator(erste);
    messGesperrteAktionen << rueckgaengigAktion << wiederholenAktion << schritteAktion;
    letzterStand = standAufnehmen();
}

void MyWidget::schritteLeisteAufbauen()
{
    // The row of the tool bars is full; the two arrows sit at the right end
    // of the menu bar, lower than it, so that nothing below the bar moves.
    auto *leiste = new QWidget(menuBar());
    leiste->setObjectName(QStringLiteral("Bearbeiten"));
    auto *reihe = new QHBoxLayout(leiste);
    reihe->setContentsMargins(0, 0, 4, 0);
    reihe->setSpacing(0);
    for (QAction *a : {rueckgaengigAktion, wiederholenAktion}) {
        auto *k = new QToolButton(leiste);
        k->setDefaultAction(a);     // the step's name is the tool tip
        k->setAutoRaise(true);
        k->setIconSize(QSize(16, 16));
        k->setToolButtonStyle(Qt::ToolButtonIconOnly);
        reihe->addWidget(k);
    }
    menuBar()->setCornerWidget(leiste, Qt::TopRightCorner);
}

editing::Speicherstand MyWidget::standAufnehmen() const
{
    editing::Speicherstand s = editing::Speicherstand::aus(*this);
    editing::Anzeige &a = s.anzeige;
    const MyLabel *labels[] = {xEinheitLabel, yEinheitLabel, x2EinheitLabel, y2EinheitLabel};
    for (std::size_t i = 0; i < 4; ++i) {
        a.einheitenTexte[i] = labelText(labels[i]);
        a.einheitenSichtbar[i] = labelSichtbar(labels[i]);
    }
    a.xFormel = formelText(xFormelLabel);
    a.yFormel = formelText(yFormelLabel);
    a.geladeneDatei = l_geladeneDatei ? l_geladeneDatei->text() : QString();
    a.dateiName = dateiName;
    a.sliderX = sliderXPosition;
    a.sliderY = sliderYPosition;
    return s;
}

void MyWidget::anzeigeSetzen(const editing::Anzeige &a)
{
    if (a.einheitenSichtbar[2] || a.einheitenSichtbar[3] || !a.einheitenTexte[2].isEmpty())
        kurve2LabelsAnlegen();
    MyLabel *labels[] = {xEinheitLabel, yEinheitLabel, x2EinheitLabel, y2EinheitLabel};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!labels[i])
            continue;
        labels[i]->setText(a.einheitenTexte[i]);
        labels[i]->setVisible(a.einheitenSichtbar[i]);
    }
    bearbeitung::formelLabelSetzen(this, true, a.xFormel);
    bearbeitung::formelLabelSetzen(this, false, a.yFormel);
    l_geladeneDatei->setText(a.geladeneDatei);
    dateiName = a.dateiName;
    const QSignalBlocker x(slider_Xachse), y(slider_Yachse);
    slider_Xachse->setValue(a.sliderX);
    slider_Yachse->setValue(a.sliderY);
    sliderXPosition = a.sliderX;
    sliderYPosition = a.sliderY;
}

void MyWidget::standHerstellen(const editing::Speicherstand &s)
{
    if (s.werte[editing::Speicherstand::X].isEmpty()) {
        alleKurvenLoeschen();       // the window as deleting all curves leaves it
    } else {
        s.in(*this);
        listWidget->clear();
        if (verborgenAnzahl > 0)
            listWidget->addItems(editing::sichtbareZeilen(xWerte, yWerte, kurvenBereiche, kurveVerborgen));
        else
            listeNeuFuellen();
        listWidget->show();
        label->show();
        werteGeaendert();
        punkteLoeschen();
        pB_zeichnenClicked();
        pB_rechteYachse->setVisible(kurvenAnzahl == 2 && !rechteYAchse);
        // An undone "delete all" or load said there were no values; now there are.
        if (statusBar()->currentMessage() == QLatin1String("Es sind keine Messwerte geladen"))
            statusBar()->clearMessage();
    }
    // The redraw rebuilds ranges and relabels; the step's state is the one that counts.
    s.in(*this);
    anzeigeSetzen(s.anzeige);
    infosKnopf->setToolTip(kurvenInfosText());
    update();
}

void MyWidget::schrittAnwenden(editing::Schritt &schritt, bool zurueck)
{
    // Always from the state the steps were recorded against: a change that
    // made no step of its own since then goes with this one.
    editing::Speicherstand s = letzterStand;
    if (zurueck)
        schritt.zurueck(s);
    else
        schritt.vor(s);
    letzterStand = s;
    standHerstellen(s);
}

void MyWidget::schrittBeginnen()
{
    if (schrittTiefe++ > 0)
        return;
    const editing::Speicherstand jetzt = standAufnehmen();
    if (jetzt == letzterStand)
        return;
    // Changed outside the steps since the last one. A step keeps its small
    // parts whole, so a change of limits or texts (the right Y axis, a save)
    // is simply taken as the new base; changed values must become a step of
    // their own, since the next step keeps only the runs that differ from it.
    if (jetzt.werte != letzterStand.werte)
        schritte->push(new SchrittBefehl(this, QStringLiteral("weitere Änderung"), editing::Schritt(letzterStand, jetzt)));
    letzterStand = jetzt;
}

void MyWidget::schrittBeenden(const QString &text)
{
    if (schrittTiefe == 0 || --schrittTiefe > 0)
        return;
    const editing::Speicherstand jetzt = standAufnehmen();
    if (jetzt == letzterStand)
        return;
    schritte->push(new SchrittBefehl(this, text, editing::Schritt(letzterStand, jetzt)));
    letzterStand = jetzt;
}

void MyWidget::bearbeitungsschritte()
{
    if (schritteFenster) {
        schritteFenster->show();
        schritteFenster->raise();
        schritteFenster->activateWindow();
        return;
    }
    MyFrame *f = dateirahmen::neuerRahmen(this, QStringLiteral("Bearbeitungsschritte"), 360, 420, false);
    auto *ansicht = new QUndoView(schritte, f);
    ansicht->setEmptyLabel(QStringLiteral("<Ausgangszustand>"));
    ansicht->setGeometry(10, 10, 340, 360);
    ansicht->setToolTip(QStringLiteral("Klick auf einen Schritt: zu diesem Stand zurückgehen"));
    ansicht->setEnabled(!messungLaeuft);
    QPushButton *schliessen = dateirahmen::knopf(f, QStringLiteral("schließen"), QRect(250, 380, 100, 28));
    connect(schliessen, &QPushButton::clicked, f, &QWidget::close);
    schritteFenster = f;
    f->show();
}

// Dialog script and main-window fixture for GUI tests.
#include "guitest.h"
#include "ui/wertliste.h"

#include <QLabel>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

DialogSkript::DialogSkript()
{
    // The handler captures this, so the script must stay at its address while it is installed.
    dialoge::setzeSkript([this](const dialoge::Aufruf &a) { return beantworte(a); });
}

DialogSkript::~DialogSkript()
{
    // Removes the handler, whose captured pointer would otherwise dangle.
    dialoge::setzeSkript({});
}

void DialogSkript::datei(const QString &pfad)
{
    dialoge::Antwort a;
    a.text = pfad;
    m_antworten.enqueue(a);
}

void DialogSkript::text(const QString &t, bool ok)
{
    dialoge::Antwort a;
    a.text = t;
    a.ok = ok;
    m_antworten.enqueue(a);
}

dialoge::Antwort DialogSkript::beantworte(const dialoge::Aufruf &a)
{
    m_aufrufe.append(a);
    // Button texts wait in their own queue, so one queued before a file answer still goes to the
    // next question.
    if (a.art == dialoge::Art::Frage && !m_knopfTexte.isEmpty()) {
        const QString t = m_knopfTexte.dequeue();
        dialoge::Antwort antw;
        // The text is used up even if no button matches; of equal texts the last wins.
        for (int i = 0; i < a.knoepfe.size(); ++i)
            if (a.knoepfe[i].text == t)
                antw.knopf = i;
        return antw;
    }
    // Pure messages take nothing from the queue, so an unexpected warning cannot use up a later
    // dialog's answer.
    const bool einfach = a.art == dialoge::Art::Warnung || a.art == dialoge::Art::Information
                         || a.art == dialoge::Art::Ueber;
    if (!einfach && !m_antworten.isEmpty())
        return m_antworten.dequeue();
    dialoge::Antwort neutral;
    neutral.ok = false;
    return neutral;
}

GuiTest::GuiTest()
{
    // Created in the body, when skript is already installed to answer dialogs from the window's
    // constructor.
    w.reset(new MyWidget);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("Hauptfenster wurde nicht angezeigt");
}

GuiTest::~GuiTest() = default;

QString GuiTest::status() const
{
    return w->statusBar()->currentMessage();
}

QString GuiTest::geladeneDatei() const
{
    return w->l_geladeneDatei->text();
}

QAction *GuiTest::aktion(const QString &text) const
{
    // Searches direct menu entries only, not submenus; the text must match exactly, including any
    // ampersand.
    for (QAction *m : w->menuBar()->actions())
        if (m->menu())
            for (QAction *a : m->menu()->actions())
                if (a->text() == text)
                    return a;
    return nullptr;
}

void GuiTest::druecke(const QKeySequence &k)
{
    w->activateWindow();
    QTest::keySequence(w.get(), k);
}

QStringList GuiTest::listenZeilen() const
{
    return w->listWidget->texte();
}

// Helpers for tests that drive the real main window: a scripted answer for
// every message box and file dialog, a log of what was shown, and short
// ways to call slots, press shortcuts and read the window's state.
#pragma once

#include "app/mywidget.h"
#include "ui/dialoge.h"

#include <QKeySequence>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <memory>

class QAction;

class DialogSkript
{
public:
    DialogSkript();
    ~DialogSkript();

    /// Queues the answer for the next dialog. Dialogs without a queued answer
    /// get the neutral one (Ok, closed, cancelled) and are logged all the same.
    void antworte(const dialoge::Antwort &a) { m_antworten.enqueue(a); }
    /// Queues a question answer by the button's text.
    void knopf(const QString &text) { m_knopfTexte.enqueue(text); }
    void datei(const QString &pfad);
    void text(const QString &t, bool ok = true);

    const QList<dialoge::Aufruf> &aufrufe() const { return m_aufrufe; }
    dialoge::Aufruf letzter() const { return m_aufrufe.isEmpty() ? dialoge::Aufruf() : m_aufrufe.last(); }
    int anzahl() const { return m_aufrufe.size(); }
    void leeren() { m_aufrufe.clear(); }

private:
    dialoge::Antwort beantworte(const dialoge::Aufruf &a);
    QQueue<dialoge::Antwort> m_antworten;
    QQueue<QString> m_knopfTexte;
    QList<dialoge::Aufruf> m_aufrufe;
};

/// A fresh main window with a dialog script, shown offscreen.
struct GuiTest
{
    GuiTest();
    ~GuiTest();

    std::unique_ptr<MyWidget> w;
    DialogSkript skript;

    QString status() const;
    /// The permanent part of the status bar that names the loaded file.
    QString geladeneDatei() const;
    QAction *aktion(const QString &text) const;
    /// Presses a key sequence on the main window (menu shortcuts included).
    void druecke(const QKeySequence &k);
    QStringList listenZeilen() const;
};

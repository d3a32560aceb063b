// Readings handed out to the Return-key recording.
#include "measurement/mytaste.h"

#include "app/mywidget.h"
#include "measurement/mymess.h"

// Answers each query directly from the main window's current measurement object or channel buffers
// and keeps no copy; 0.0 stands for a missing object or empty channel, but can also be a reading.
MyTaste::MyTaste(MyWidget *mainWindow)
    : QObject(mainWindow), m_mainwin(mainWindow)
{
}

double MyTaste::aktuellerWert() const
{
    return m_mainwin->aktuelleMessung ? m_mainwin->aktuelleMessung->aktuellerWert : 0.0;
}

double MyTaste::letzterWertKanal1() const
{
    return m_mainwin->kanal1Y.isEmpty() ? 0.0 : m_mainwin->kanal1Y.last();
}

double MyTaste::letzterWertKanal2() const
{
    return m_mainwin->kanal2Y.isEmpty() ? 0.0 : m_mainwin->kanal2Y.last();
}

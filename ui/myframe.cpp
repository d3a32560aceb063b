// Generic dialog frame: Escape handling and the confirm slots.
#include "ui/myframe.h"

#include <QWindow>

#include "app/mywidget.h"

#include <QComboBox>
#include <QKeyEvent>

MyFrame::MyFrame(const QString &, MyWidget *mainWindow)
    : QDialog(nullptr), mainwin(mainWindow)
{
}

void MyFrame::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (mainwin && windowHandle() && mainwin->windowHandle() && mainwin->windowHandle() != windowHandle())
        windowHandle()->setTransientParent(mainwin->windowHandle());
    raise();
    if (!testAttribute(Qt::WA_ShowWithoutActivating))
        activateWindow();
}

void MyFrame::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && mainwin)
        mainwin->arbeitsRahmen = this;
    QDialog::changeEvent(e);
}

void MyFrame::keyPressEvent(QKeyEvent *e)
{
    // During a live measurement a stray Escape must not close the measuring
    // dialogs; every other key is ignored by the frame anyway.
    if (e->key() == Qt::Key_Escape && mainwin && !mainwin->messungLaeuft) {
        mainwin->activateWindow();
        close();
        return;
    }
    e->ignore();
}

void MyFrame::auswahl_abbrechen()
{
    if (mainwin)
        mainwin->activateWindow();
    close();
}

void MyFrame::schliesse_fueber()
{
    if (mainwin)
        mainwin->activateWindow();
    close();
}

void MyFrame::delete_objekt()
{
    if (mainwin)
        mainwin->grenzenWahlAbbrechen(gcWahl, dreiGeradenWahl);
    gcWahl = false;
    dreiGeradenWahl = false;
    deleteLater();
}

void MyFrame::ok_radius()
{
    if (mainwin && auswahlBox)
        mainwin->punktGroesseSetzen(auswahlBox->currentText().toDouble());
    close();
    deleteLater();
}

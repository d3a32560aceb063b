// Qt's German translations and the accept text of the file dialogs.
#include "ui/deutsch.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

namespace ui {

bool qtDeutschLaden()
{
    const QString ordner = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    bool basis = false;
    for (const char *name : {"qtbase_de", "qtserialport_de"}) {
        auto *t = new QTranslator(QCoreApplication::instance());
        if (t->load(QString::fromLatin1(name), ordner) && QCoreApplication::installTranslator(t)) {
            if (qstrcmp(name, "qtbase_de") == 0)
                basis = true;
        } else {
            delete t;
        }
    }
    return basis;
}

namespace {

// Puts the program's text back on the button before it is painted, after
// whatever the dialog did to it since.
class AnnehmenText : public QObject
{
public:
    AnnehmenText(QPushButton *knopf, const QString &text)
        : QObject(knopf), m_knopf(knopf), m_text(text)
    {
    }

    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (objekt == m_knopf && ereignis->type() == QEvent::Paint && m_knopf->text() != m_text)
            m_knopf->setText(m_text);
        return false;
    }

private:
    QPushButton *m_knopf;
    QString m_text;
};

} // namespace

void annehmenTextFesthalten(QFileDialog &dialog, const QString &annehmen)
{
    auto *leiste = dialog.findChild<QDialogButtonBox *>();
    if (!leiste || annehmen.isEmpty())
        return;
    QPushButton *knopf = leiste->button(dialog.acceptMode() == QFileDialog::AcceptSave
                                            ? QDialogButtonBox::Save
                                            : QDialogButtonBox::Open);
    if (knopf)
        knopf->installEventFilter(new AnnehmenText(knopf, annehmen));
}

} // namespace ui

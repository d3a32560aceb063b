// Help window with start page, back, forward and close.
#include "ui/myonlinehelp.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

MyOnlineHelp::MyOnlineHelp(const QString &datenOrdner)
    : QWidget(nullptr)
{
    // All five widgets are children of the window and are deleted with it.
    browser = new QTextBrowser(this);
    startseite = new QPushButton(QStringLiteral("Startseite"), this);
    zurueck = new QPushButton(QStringLiteral("zurück"), this);
    vor = new QPushButton(QStringLiteral("vor"), this);
    schliessen = new QPushButton(QStringLiteral("schließen"), this);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(startseite);
    knoepfe->addWidget(zurueck);
    knoepfe->addWidget(vor);
    knoepfe->addWidget(schliessen);
    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(browser);
    haupt->addLayout(knoepfe);

    // home() goes back to the first page of the browser's history, which is the start page once
    // the setSource() call below has run.
    connect(startseite, &QPushButton::clicked, browser, &QTextBrowser::home);
    connect(zurueck, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(vor, &QPushButton::clicked, browser, &QTextBrowser::forward);
    // close() only hides the window here, since WA_DeleteOnClose is not set; the page and its
    // history are kept for the next show.
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

    // Links to other sites go to the desktop's browser; local pages stay here.
    browser->setOpenExternalLinks(true);
    // A data folder "/opt/daten" gives "/opt/daten/hilfe/index.html". When that file does not
    // exist, the browser stays empty and no message appears.
    const QString start = QDir(datenOrdner.isEmpty() ? QDir::currentPath() : datenOrdner).absoluteFilePath(QStringLiteral("hilfe/index.html"));
    if (QFileInfo::exists(start))
        browser->setSource(QUrl::fromLocalFile(start));
    setWindowTitle(QStringLiteral("vexolab - Hilfe"));
}

// The help window: the HTML pages of hilfe/ in a browser with four buttons.
#pragma once

#include <QWidget>

class QTextBrowser;
class QPushButton;

class MyOnlineHelp : public QWidget
{
    Q_OBJECT
public:
    /// Shows hilfe/index.html of @p datenOrdner (the working folder when empty).
    explicit MyOnlineHelp(const QString &datenOrdner = QString());

    QTextBrowser *browser;
    QPushButton *startseite;
    QPushButton *zurueck;
    QPushButton *vor;
    QPushButton *schliessen;
};

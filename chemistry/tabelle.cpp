// Reading the substance tables: splitting lines and fields, and the cell rules.
#include "chemistry/tabelle.h"

#include "numbers/zahllesen.h"

namespace chemistry {

QVector<QStringList> tabelleZerlegen(const QByteArray &inhalt, int zeilen, int spalten)
{
    QVector<QStringList> ergebnis;
    int start = 0;
    while (start < inhalt.size() && ergebnis.size() < zeilen) {
        int ende = inhalt.indexOf('\n', start);
        QByteArray zeile = ende < 0 ? inhalt.mid(start) : inhalt.mid(start, ende - start + 1);
        start = ende < 0 ? inhalt.size() : ende + 1;
        // The line break is no part of the last field: kept, it would show as
        // "..." in the table and make a last pK cell read as 0.
        if (zeile.endsWith('\n'))
            zeile.chop(1);
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        QStringList felder = QString::fromUtf8(zeile).split(QLatin1Char('\t'));
        while (felder.size() > spalten)
            felder.removeLast();
        ergebnis << felder;
    }
    return ergebnis;
}

QString tabellenTitel(const QString &schluessel)
{
    // Each later match overrides an earlier one.
    QString titel;
    if (schluessel.contains(QLatin1String("HA-Tab")))
        titel = QStringLiteral("Säure-Tabelle");
    if (schluessel.contains(QLatin1String("Basen-Tab")))
        titel = QStringLiteral("Basen-Tabelle");
    if (schluessel.contains(QLatin1String("HABase")))
        titel = QStringLiteral("Säuren und Basen");
    if (schluessel.contains(QLatin1String("Puffer")))
        titel = QStringLiteral("Pufferliste");
    if (schluessel.contains(QLatin1String("molareMasse")))
        titel = QStringLiteral("Elementeliste");
    return titel;
}

QString fehltText(const QString &datei)
{
    return QStringLiteral("<b>Die Datei '%1'\nist nicht vorhanden!</b>").arg(QStringLiteral("./datfiles/") + datei);
}

double zahlZelle(const QString &zelle)
{
    return numbers::zahlOderNull(zelle);
}

double pkZelle(const QString &zelle, double leer)
{
    // A cell that is only the line break of a shorter line gives no value:
    // reading it as 0 would make a weak acid a strong base.
    if (zelle.trimmed().isEmpty())
        return leer;
    return zahlZelle(zelle);
}

int ganzzahlZelle(const QString &zelle)
{
    bool ok = false;
    const int n = zelle.trimmed().toInt(&ok, 10);
    return ok ? n : 0;
}

} // namespace chemistry

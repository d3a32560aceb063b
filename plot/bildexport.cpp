#include "plot/bildexport.h"

#include <QtGlobal>

namespace plot {

bool bandBeginnt(qint64 msSeitDruck, const QPoint &druck, const QPoint &zeiger)
{
    const QPoint d = zeiger - druck;
    return msSeitDruck > 299 || qAbs(d.x()) >= 20 || qAbs(d.y()) >= 20;
}

QRect bandRechteck(const QPoint &start, const QPoint &ende)
{
    return QRect(qMin(start.x(), ende.x()), qMin(start.y(), ende.y()),
                 qAbs(ende.x() - start.x()), qAbs(ende.y() - start.y()));
}

QString bildVorschlag(const QDateTime &zeit, const QLocale &locale, bool schwarzWeiss)
{
    // The stand-alone short month name carries no abbreviation dot in most
    // locales ("Dez", not "Dez."), so the name keeps a single dot before the
    // minutes.
    const QDate d = zeit.date();
    const QString name = QStringLiteral("bitmap_") + QString::number(d.day())
                         + locale.standaloneMonthName(d.month(), QLocale::ShortFormat)
                         + QString::number(d.year()) + zeit.toString(QStringLiteral("_hh.mm"));
    return schwarzWeiss ? QStringLiteral("SW-") + name : name;
}

QString pngName(const QString &name)
{
    if (name.contains(QLatin1String("png")) || name.contains(QLatin1String("PNG")))
        return name;
    return name + QStringLiteral(".png");
}

} // namespace plot

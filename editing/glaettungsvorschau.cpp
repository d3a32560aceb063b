// Painting of the smoothing preview: both curves on the same axes, scaled to
// the widget, readings in blue, the smoothed curve in red.
#include "editing/glaettungsvorschau.h"

#include "plot/scalemap.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

void GlaettungsVorschau::setzen(const QVector<double> &x, const QVector<double> &roh, const QVector<double> &glatt,
                                const QString &hinweis)
{
    m_x = x;
    m_roh = roh;
    // A smoothed curve of another length is dropped, because paintEvent() reads m_glatt with the
    // indices of m_x.
    m_glatt = glatt.size() == x.size() ? glatt : QVector<double>();
    m_hinweis = hinweis;
    update();
}

void GlaettungsVorschau::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect rahmen = rect().adjusted(0, 0, -1, -1);
    p.fillRect(rahmen, Qt::white);
    p.setPen(Qt::gray);
    p.drawRect(rahmen);
    // Also protects the steps below: the iterators from min_element and minmax_element may not be
    // dereferenced for an empty vector.
    if (m_x.isEmpty() || m_roh.size() != m_x.size())
        return;
    // With a hint, 40 pixels stay free at the bottom; its text takes the strip from 38 to 2 pixels
    // above the frame's lower edge.
    const QRectF flaeche = QRectF(rahmen).adjusted(6, 6, -6, m_hinweis.isEmpty() ? -6 : -40);
    const auto [xMin, xMax] = std::minmax_element(m_x.begin(), m_x.end());
    double yMin = *std::min_element(m_roh.begin(), m_roh.end()), yMax = *std::max_element(m_roh.begin(), m_roh.end());
    // The smoothed values widen the Y range too, so that the line cannot leave the plot area where
    // it overshoots the readings.
    for (double v : m_glatt) {
        yMin = std::min(yMin, v);
        yMax = std::max(yMax, v);
    }
    const plot::ScaleMap xs(*xMin, *xMax, flaeche.width(), plot::ScaleMap::Richtung::Steigend);
    const plot::ScaleMap ys(yMin, yMax, flaeche.height(), plot::ScaleMap::Richtung::Fallend);
    auto punkt = [&](double x, double y) {
        return QPointF(flaeche.left() + xs.toPixel(x), flaeche.top() + ys.toPixel(y));
    };
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::darkBlue);
    for (int i = 0; i < m_x.size(); ++i)
        p.drawEllipse(punkt(m_x[i], m_roh[i]), 1.8, 1.8);
    if (!m_glatt.isEmpty()) {
        QPainterPath linie(punkt(m_x[0], m_glatt[0]));
        for (int i = 1; i < m_x.size(); ++i)
            linie.lineTo(punkt(m_x[i], m_glatt[i]));
        // The brush is still the dark blue of the dots and would fill the area enclosed by the
        // path.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::red, 1.6));
        p.drawPath(linie);
    }
    if (!m_hinweis.isEmpty()) {
        p.setPen(Qt::darkRed);
        p.drawText(QRectF(rahmen).adjusted(6, rahmen.height() - 38, -6, -2), Qt::AlignCenter | Qt::TextWordWrap,
                   m_hinweis);
    }
}

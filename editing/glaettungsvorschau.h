// A small plot in the smoothing dialog: the chosen curve's readings as dots
// and the smoothed curve as a line over them, before the user confirms.
#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

class GlaettungsVorschau : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    /// The readings @p x, @p roh and the smoothed values @p glatt (as many,
    /// or none); @p hinweis replaces the line when smoothing failed.
    void setzen(const QVector<double> &x, const QVector<double> &roh, const QVector<double> &glatt,
                const QString &hinweis);
    const QVector<double> &geglaettet() const { return m_glatt; }
    const QString &hinweis() const { return m_hinweis; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QVector<double> m_x, m_roh, m_glatt;
    QString m_hinweis;
};

// The list of values beside the plot and the rows of a running measurement:
// one row per value, as a list view over a model whose rows are kept as
// UTF-8 in one buffer (data::Listenzeilen) and become item texts only when
// the view asks for them (painting, tool tips, accessibility). A million
// rows cost about their characters plus an offset, not an item object and a
// string each.
#pragma once

#include "data/listenzeilen.h"

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QAbstractItemView>
#include <QStringList>

/// The rows of a WertListe: texts, and a foreground colour for a few rows
/// (the legend colours of peak areas).
class WertListenModell : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int anzahl() const { return m_zeilen.size(); }
    QString text(int zeile) const { return m_zeilen.at(zeile); }
    QStringList texte() const { return m_zeilen.texte(); }
    QColor farbe(int zeile) const { return m_farben.value(zeile); }
    /// The row with the most characters (the first of equal ones), -1 when
    /// empty; its width is the width of every row of the view.
    int laengsteZeile() const { return m_zeilen.laengsteZeile(); }

    void anhaengen(const QStringList &texte);
    void anhaengen(const data::Listenzeilen &zeilen);
    void anhaengen(const QString &text, const QColor &farbe);
    void leeren();

private:
    data::Listenzeilen m_zeilen;
    QHash<int, QColor> m_farben;    // rows with their own foreground colour
};

/// A list of text rows with the calls of a simple list widget: rows added
/// at the end, cleared, counted, read; a click or double click on a row
/// reports its number. All rows have the height and the width of the
/// longest row, so the place of every row is a product: showing a million
/// rows or appending one lays out no row one by one. It looks and scrolls
/// as a list view in list mode does (a row per scroll step).
class WertListe : public QAbstractItemView
{
    Q_OBJECT
public:
    explicit WertListe(QWidget *parent = nullptr);

    int count() const { return m_modell->anzahl(); }
    void addItem(const QString &text, const QColor &farbe = QColor());
    void addItems(const QStringList &texte);
    /// Rows as a file reader gives them; value rows keep their compact form.
    void addItems(const data::Listenzeilen &zeilen);
    void clear();

    /// Text and own foreground colour (invalid: none) of row @p zeile.
    QString text(int zeile) const { return m_modell->text(zeile); }
    QColor farbe(int zeile) const { return m_modell->farbe(zeile); }
    QStringList texte() const;

    /// The current row, -1 when there is none.
    int currentRow() const;
    /// Makes @p zeile the current and only selected row.
    void setCurrentRow(int zeile);
    /// The area of row @p zeile in the viewport's pixels.
    QRect zeilenRechteck(int zeile) const;

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &punkt) const override;

signals:
    void zeileGeklickt(int zeile);
    void zeileDoppeltGeklickt(int zeile);

protected:
    QModelIndex moveCursor(CursorAction aktion, Qt::KeyboardModifiers tasten) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &) const override { return false; }
    void setSelection(const QRect &rechteck, QItemSelectionModel::SelectionFlags befehl) override;
    QRegion visualRegionForSelection(const QItemSelection &auswahl) const override;
    QStyleOptionViewItem viewOptions() const override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex &eltern, int von, int bis) override;
    void paintEvent(QPaintEvent *e) override;
    bool event(QEvent *e) override;

private:
    /// The size of every row: what the delegate gives the longest row.
    QSize zeilenGroesse() const;
    /// Rows that fit into the viewport: one scroll page.
    int seite() const;
    /// The row at viewport height @p y, not bounded to the rows.
    int zeileBei(int y) const;

    WertListenModell *m_modell;
    mutable QSize m_zeile;          // cached zeilenGroesse(); invalid: ask the delegate
    mutable int m_zeileVon = -2;    // the longest row m_zeile was made for
};

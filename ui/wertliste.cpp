// Rows of the list of values kept compactly, and the view over them.
#include "ui/wertliste.h"

#include <QStyledItemDelegate>

#include <algorithm>

namespace {

/// The size of every row: the size Qt gives the longest row. With uniform
/// row sizes the view asks only this once instead of measuring each row.
class ZeilenDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *m = qobject_cast<const WertListenModell *>(index.model());
        const int laengste = m ? m->laengsteZeile() : -1;
        if (laengste < 0 || laengste == index.row())
            return QStyledItemDelegate::sizeHint(option, index);
        return QStyledItemDelegate::sizeHint(option, m->index(laengste));
    }
};

} // namespace

int WertListenModell::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : anzahl();
}

QVariant WertListenModell::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= anzahl())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(index.row());
    case Qt::ForegroundRole: {
        const QColor f = farbe(index.row());
        return f.isValid() ? QVariant(QBrush(f)) : QVariant();
    }
    default:
        return QVariant();
    }
}

Qt::ItemFlags WertListenModell::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void WertListenModell::anhaengen(const QStringList &texte)
{
    if (texte.isEmpty())
        return;
    beginInsertRows(QModelIndex(), anzahl(), anzahl() + texte.size() - 1);
    for (const QString &t : texte)
        m_zeilen.anhaengen(t);
    endInsertRows();
}

void WertListenModell::anhaengen(const data::Listenzeilen &zeilen)
{
    if (zeilen.isEmpty())
        return;
    beginInsertRows(QModelIndex(), anzahl(), anzahl() + zeilen.size() - 1);
    m_zeilen.anhaengen(zeilen);
    endInsertRows();
}

void WertListenModell::anhaengen(const QString &text, const QColor &farbe)
{
    beginInsertRows(QModelIndex(), anzahl(), anzahl());
    m_zeilen.anhaengen(text);
    if (farbe.isValid())
        m_farben.insert(anzahl() - 1, farbe);
    endInsertRows();
}

void WertListenModell::leeren()
{
    beginResetModel();
    m_zeilen.leeren();
    m_farben.clear();
    endResetModel();
}

WertListe::WertListe(QWidget *parent)
    : QListView(parent)
    , m_modell(new WertListenModell(this))
{
    setModel(m_modell);
    setItemDelegate(new ZeilenDelegate(this));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &i) { emit zeileGeklickt(i.row()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { emit zeileDoppeltGeklickt(i.row()); });
}

void WertListe::addItem(const QString &text, const QColor &farbe)
{
    m_modell->anhaengen(text, farbe);
}

void WertListe::addItems(const QStringList &texte)
{
    m_modell->anhaengen(texte);
}

void WertListe::addItems(const data::Listenzeilen &zeilen)
{
    m_modell->anhaengen(zeilen);
}

void WertListe::clear()
{
    m_modell->leeren();
}

QStringList WertListe::texte() const
{
    return m_modell->texte();
}

int WertListe::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void WertListe::setCurrentRow(int zeile)
{
    selectionModel()->setCurrentIndex(m_modell->index(zeile), QItemSelectionModel::ClearAndSelect);
}

QRect WertListe::zeilenRechteck(int zeile) const
{
    return visualRect(m_modell->index(zeile));
}

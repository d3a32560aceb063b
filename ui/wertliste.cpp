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

QString WertListenModell::text(int zeile) const
{
    if (zeile < 0 || zeile >= anzahl())
        return QString();
    const qint64 anfang = zeile == 0 ? 0 : m_ende[std::size_t(zeile) - 1];
    return QString::fromUtf8(m_text.constData() + anfang, int(m_ende[std::size_t(zeile)] - anfang));
}

void WertListenModell::speichern(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    m_text.append(utf8);
    m_ende.push_back(m_text.size());
    if (text.size() > m_laengsteZeichen) {
        m_laengsteZeichen = text.size();
        m_laengste = anzahl() - 1;
    }
}

void WertListenModell::anhaengen(const QStringList &texte)
{
    if (texte.isEmpty())
        return;
    beginInsertRows(QModelIndex(), anzahl(), anzahl() + texte.size() - 1);
    m_ende.reserve(m_ende.size() + std::size_t(texte.size()));
    for (const QString &t : texte)
        speichern(t);
    endInsertRows();
}

void WertListenModell::anhaengen(const QString &text, const QColor &farbe)
{
    beginInsertRows(QModelIndex(), anzahl(), anzahl());
    speichern(text);
    if (farbe.isValid())
        m_farben.insert(anzahl() - 1, farbe);
    endInsertRows();
}

void WertListenModell::leeren()
{
    beginResetModel();
    m_text = QByteArray();
    std::vector<qint64>().swap(m_ende);
    m_farben.clear();
    m_laengste = m_laengsteZeichen = -1;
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

void WertListe::clear()
{
    m_modell->leeren();
}

QStringList WertListe::texte() const
{
    QStringList t;
    t.reserve(count());
    for (int i = 0; i < count(); ++i)
        t << text(i);
    return t;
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

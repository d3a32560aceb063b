// Rows of the list of values kept compactly, and the view over them.
#include "ui/wertliste.h"

#include <QCursor>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <climits>

#include <algorithm>

namespace {

/// The size of every row: the size Qt gives the longest row. With uniform
/// row sizes the view asks only this once instead of measuring each row.
class ZeilenDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Passes the question on to the longest row, so whichever row the view asks about, the answer
    // is the same size.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *m = qobject_cast<const WertListenModell *>(index.model());
        const int laengste = m ? m->laengsteZeile() : -1;
        // An empty list or a model of another type gives -1 and is answered for the row itself, so
        // m is not null beyond this point.
        if (laengste < 0 || laengste == index.row())
            return QStyledItemDelegate::sizeHint(option, index);
        return QStyledItemDelegate::sizeHint(option, m->index(laengste));
    }
};

} // namespace

int WertListenModell::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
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
        // An empty value lets the delegate use the palette's text colour.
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
    // An empty list would announce an impossible range: with 5 rows present, 5 to 4. Three texts
    // announce 5 to 7.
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
    // The colour is keyed by row number, so it is stored after the text: with 5 rows before, the
    // new row is 5. It has to be there before endInsertRows(), when views may ask for it. Rows
    // without a colour get no entry.
    if (farbe.isValid())
        m_farben.insert(anzahl() - 1, farbe);
    endInsertRows();
}

void WertListenModell::leeren()
{
    beginResetModel();
    m_zeilen.leeren();
    // Colours must go together with the rows, or a later row of the same number would take over an
    // old colour.
    m_farben.clear();
    endResetModel();
}

WertListe::WertListe(QWidget *parent)
    : QAbstractItemView(parent)
    , m_modell(new WertListenModell(this))
{
    setModel(m_modell);
    // The view does not take ownership of a delegate, so the parent given here is what deletes it.
    setItemDelegate(new ZeilenDelegate(this));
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
    // A row outside the list, such as -1, gives an invalid index, which leaves no row current or
    // selected.
    selectionModel()->setCurrentIndex(m_modell->index(zeile), QItemSelectionModel::ClearAndSelect);
}

QRect WertListe::zeilenRechteck(int zeile) const
{
    return visualRect(m_modell->index(zeile));
}

// Used both for measuring in zeilenGroesse() and for painting, so that the drawn content matches
// the measured height.
QStyleOptionViewItem WertListe::viewOptions() const
{
    QStyleOptionViewItem o = QAbstractItemView::viewOptions();
    if (!iconSize().isValid()) {
        const int pm = style()->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, this);
        o.decorationSize = QSize(pm, pm);
    }
    o.decorationPosition = QStyleOptionViewItem::Left;
    return o;
}

QSize WertListe::zeilenGroesse() const
{
    const int laengste = m_modell->laengsteZeile();
    if (laengste < 0)
        return QSize();
    // Measuring is repeated only when another row has become the longest or event() has emptied
    // the size. If row 4 was the longest and a longer row 9 is appended, the numbers differ and
    // row 9 is measured.
    if (m_zeileVon != laengste || !m_zeile.isValid()) {
        const QModelIndex i = m_modell->index(laengste);
        m_zeile = itemDelegate()->sizeHint(viewOptions(), i);
        m_zeileVon = laengste;
    }
    return m_zeile;
}

// Counts the rows that fit completely, or all rows when the whole list fits. With rows of 18
// pixels and a viewport of 461, a list of 100 gives 25. The result is 0 when not even one row
// fits.
int WertListe::seite() const
{
    const int h = zeilenGroesse().height();
    if (h <= 0 || qint64(count()) * h <= viewport()->height())
        return count();
    return viewport()->height() / h;
}

// The result may lie beyond the last row, so callers must limit it. With rows of 18 pixels and the
// bar at 5, y = 40 means 40 + 90 = 130, which is row 7.
int WertListe::zeileBei(int y) const
{
    const int h = zeilenGroesse().height();
    if (h <= 0)
        return -1;
    const qint64 inhalt = qint64(y) + verticalOffset();
    // The sign is tested before dividing, because integer division would turn a small negative
    // position into row 0.
    return inhalt < 0 ? -1 : int(inhalt / h);
}

int WertListe::horizontalOffset() const
{
    // In a right-to-left layout the content starts at the right, so the bar's maximum stands for
    // offset 0.
    return isRightToLeft() ? horizontalScrollBar()->maximum() - horizontalScrollBar()->value()
                           : horizontalScrollBar()->value();
}

int WertListe::verticalOffset() const
{
    // One scroll step per row.
    return verticalScrollBar()->value() * zeilenGroesse().height();
}

// Gives viewport coordinates, also for rows scrolled out of view. With rows of 18 pixels and the
// bar at 5, row 7 starts at 126 - 90 = 36.
QRect WertListe::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != m_modell || index.row() >= count())
        return QRect();
    const QSize z = zeilenGroesse();
    // A row is as wide as the widest row, and at least as the viewport.
    return QRect(-horizontalOffset(), index.row() * z.height() - verticalOffset(),
                 qMax(z.width(), viewport()->width()), z.height());
}

QModelIndex WertListe::indexAt(const QPoint &punkt) const
{
    const int zeile = zeileBei(punkt.y());
    if (zeile < 0 || zeile >= count())
        return QModelIndex();
    const QModelIndex i = m_modell->index(zeile);
    return visualRect(i).contains(punkt) ? i : QModelIndex();
}

// A row that is cut off or out of view overrides the caller's hint and moves to the nearer edge. A
// fully visible row moves only when the hint asks for a position.
void WertListe::scrollTo(const QModelIndex &index, ScrollHint hinweis)
{
    if (!index.isValid() || index.row() >= count())
        return;
    const QRect r = visualRect(index);
    const QRect flaeche = viewport()->rect();
    const bool darueber = r.top() < flaeche.top();
    const bool darunter = r.bottom() > flaeche.bottom();
    if (darueber)
        hinweis = PositionAtTop;
    else if (darunter)
        hinweis = PositionAtBottom;
    const int zeile = index.row();
    // Rows that fit above and with the row, counted from it upwards.
    const int h = qMax(1, zeilenGroesse().height());
    // The limit zeile + 1 keeps the first visible row from going below 0. In a viewport of 461
    // pixels with rows of 18, row 40 at the bottom gives 40 - 25 + 1 = 16, while row 3 gives 3 - 4
    // + 1 = 0.
    const int passen = qBound(1, flaeche.height() / h, zeile + 1);
    switch (hinweis) {
    case PositionAtTop:
        verticalScrollBar()->setValue(zeile);
        break;
    case PositionAtBottom:
        verticalScrollBar()->setValue(zeile - passen + 1);
        break;
    case PositionAtCenter:
        verticalScrollBar()->setValue(zeile - passen / 2);
        break;
    case EnsureVisible:
        break;
    }
    // Sideways as far as the row's start shows.
    if (r.left() < flaeche.left())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + r.left());
}

// Only works out the target; the base class makes it current and selects it.
QModelIndex WertListe::moveCursor(CursorAction aktion, Qt::KeyboardModifiers)
{
    const int n = count();
    if (n == 0)
        return QModelIndex();
    const int jetzt = currentRow();
    const int seiteZeilen = qMax(1, seite());
    int ziel = jetzt;
    switch (aktion) {
    case MoveUp:
    case MovePrevious:
        // Without a current row, the first step in either direction lands on row 0.
        ziel = jetzt < 0 ? 0 : jetzt - 1;
        break;
    case MoveDown:
    case MoveNext:
        ziel = jetzt < 0 ? 0 : jetzt + 1;
        break;
    case MovePageUp:
        ziel = jetzt - seiteZeilen;
        break;
    case MovePageDown:
        ziel = jetzt + seiteZeilen;
        break;
    case MoveHome:
        ziel = 0;
        break;
    case MoveEnd:
        ziel = n - 1;
        break;
    case MoveLeft:
    case MoveRight:
        return currentIndex();
    }
    // Steps past either end stop there: page down from row 90 of 100 with 25 rows a page aims at
    // 115 and gives 99.
    return m_modell->index(qBound(0, ziel, n - 1));
}

void WertListe::setSelection(const QRect &rechteck, QItemSelectionModel::SelectionFlags befehl)
{
    const QRect r = rechteck.normalized();
    // A rectangle that starts above the list begins at row 0. One wholly below the last row gives
    // von > bis and so an empty selection.
    const int von = qMax(0, zeileBei(r.top()));
    const int bis = qMin(count() - 1, zeileBei(r.bottom()));
    QItemSelection auswahl;
    if (von <= bis && r.right() >= -horizontalOffset()
        && r.left() < -horizontalOffset() + qMax(zeilenGroesse().width(), viewport()->width()))
        auswahl.select(m_modell->index(von), m_modell->index(bis));
    // Called for an empty selection too, so that a command with the clear flag removes the old
    // selection when the rectangle meets no row.
    selectionModel()->select(auswahl, befehl);
}

QRegion WertListe::visualRegionForSelection(const QItemSelection &auswahl) const
{
    QRegion region;
    for (const QItemSelectionRange &b : auswahl) {
        if (!b.isValid() || b.model() != m_modell)
            continue;
        // The rows of a range touch and are equally wide, so uniting the first and last rectangles
        // covers those between.
        region += visualRect(b.topLeft()) | visualRect(m_modell->index(b.bottom()));
    }
    return region;
}

void WertListe::updateGeometries()
{
    const QSize z = zeilenGroesse();
    const int n = count();
    if (geometry().isEmpty() || n <= 0 || !z.isValid() || z.height() <= 0) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
    } else {
        // The product is formed in 64 bits and capped, since a long list can exceed the range of
        // int.
        const QSize inhalt(z.width(), int(qMin<qint64>(qint64(n) * z.height(), INT_MAX)));
        // Measured from the whole widget rather than the viewport, which has already lost the room
        // of any visible bar.
        const QSize flaeche = contentsRect().marginsRemoved(viewportMargins()).size();
        // With both bars shown as needed, one bar must not bring up the other
        // only by taking its room: each asks whether it is needed without it.
        const bool beideAuto = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
                               && horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
        const bool senkrechtGewollt = inhalt.height() > flaeche.height();
        // A vertical bar that is needed takes its width from the rows, which can make the
        // horizontal one necessary as well.
        const bool waagrechtGewollt = senkrechtGewollt ? inhalt.width() > flaeche.width() - verticalScrollBar()->width()
                                                       : inhalt.width() > flaeche.width();
        horizontalScrollBar()->setSingleStep(z.width());
        horizontalScrollBar()->setPageStep(viewport()->width());
        horizontalScrollBar()->setRange(0, beideAuto && !waagrechtGewollt ? 0 : inhalt.width() - viewport()->width());
        // Asked only after the horizontal range is set, because a bar appearing there lowers the
        // viewport and fewer rows fit.
        const int seiteZeilen = seite();
        verticalScrollBar()->setSingleStep(1);
        verticalScrollBar()->setPageStep(seiteZeilen);
        // The range counts rows: 100 rows with 25 fitting end at 75, which shows rows 75 to 99.
        // When all fit, it is 0.
        verticalScrollBar()->setRange(0, n - seiteZeilen);
    }
    QAbstractItemView::updateGeometries();
}

void WertListe::rowsInserted(const QModelIndex &eltern, int von, int bis)
{
    // Only the scroll ranges change, and the new rows where they show.
    updateGeometries();
    const QRect neu = visualRect(m_modell->index(von)) | visualRect(m_modell->index(bis));
    if (neu.intersects(viewport()->rect()) || m_zeileVon != m_modell->laengsteZeile())
        viewport()->update();
    QAbstractItemView::rowsInserted(eltern, von, bis);
}

bool WertListe::event(QEvent *e)
{
    // Emptied before the base class handles the event, since its new layout asks for the row size
    // again.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        m_zeile = QSize();
    return QAbstractItemView::event(e);
}

void WertListe::paintEvent(QPaintEvent *e)
{
    const int h = zeilenGroesse().height();
    if (h <= 0)
        return;
    QPainter maler(viewport());
    QStyleOptionViewItem o = viewOptions();
    const QStyle::State zustand = o.state;
    const QModelIndex aktuell = currentIndex();
    const bool fokus = (hasFocus() || viewport()->hasFocus()) && aktuell.isValid();
    const bool aktiv = (zustand & QStyle::State_Enabled) != 0;
    const QModelIndex unterMaus =
        viewport()->underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
    const QRect bereich = e->rect();
    // Only rows touching the area to repaint are drawn, so the cost does not grow with the list's
    // length. With rows of 18 pixels and no scrolling, an area from y 90 to 130 gives rows 5 to 7.
    const int von = qMax(0, zeileBei(bereich.top()));
    const int bis = qMin(count() - 1, zeileBei(bereich.bottom()));
    for (int zeile = von; zeile <= bis; ++zeile) {
        const QModelIndex i = m_modell->index(zeile);
        o.rect = visualRect(i);
        // One option object serves all rows, so its state starts afresh each time; otherwise a
        // selected row would mark those after it.
        o.state = zustand;
        if (selectionModel()->isSelected(i))
            o.state |= QStyle::State_Selected;
        if (aktiv)
            o.palette.setCurrentColorGroup((m_modell->flags(i) & Qt::ItemIsEnabled) ? QPalette::Normal : QPalette::Disabled);
        if (fokus && aktuell == i)
            o.state |= QStyle::State_HasFocus;
        o.state.setFlag(QStyle::State_MouseOver, i == unterMaus);
        itemDelegate()->paint(&maler, o, i);
    }
}

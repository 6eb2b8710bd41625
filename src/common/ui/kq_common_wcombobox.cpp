#include "kq_common_wcombobox.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>

#include "kq_common_functions.h"
#include "kq_common_popupclose.h"
#include "kq_common_wlineedit.h"
#include "kq_common_wlistview.h"

namespace {

// A key (or an input method's text) meant for the field rather than for the list's selection.
bool isTypingInField(const QEvent* event)
{
    if (event->type() == QEvent::InputMethod)
        return true;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    switch (static_cast<const QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return false;
    default:
        return true;
    }
}

} // namespace

KQ_Common_WComboBox::KQ_Common_WComboBox(QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::WindowFlags())
    , m_currentIndex()
    , m_maxViewHeight(0)
    , m_itemHeight(0)
    , m_layout(nullptr)
    , m_editLayout(nullptr)
    , m_view(nullptr)
    , m_model(nullptr)
    , m_lineEdit(nullptr)
    , m_showView(nullptr)
{
    setObjectName(QStringLiteral("KQ_Common_WComboBox"));

    m_lineEdit = new KQ_Common_WLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("m_lineEdit"));
    m_lineEdit->setTextMargins(0, 0, 25, 0);
    m_lineEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_lineEdit->setContextMenuPolicy(Qt::NoContextMenu);

    m_showView = new QPushButton(m_lineEdit);
    m_showView->setObjectName(QStringLiteral("m_showView"));

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_lineEdit);

    m_editLayout = new QHBoxLayout(m_lineEdit);
    m_editLayout->addStretch(1);
    m_editLayout->addWidget(m_showView, 0);
    m_editLayout->setContentsMargins(0, 0, 0, 0);
    m_editLayout->setSpacing(0);

    m_model = new QStandardItemModel;
    m_view = new KQ_Common_WListView(this);
    // A popup as any list of a combo box: a click outside or Escape closes it.
    m_view->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_view->installEventFilter(this);
    m_view->setModel(m_model);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->hide();

    connect(m_showView, &QPushButton::clicked, this, &KQ_Common_WComboBox::slotShowView);
    connect(m_lineEdit, &KQ_Common_WLineEdit::clicked, this, &KQ_Common_WComboBox::slotShowView);
    connect(m_view, &QAbstractItemView::clicked, this, &KQ_Common_WComboBox::slotSelectItem);
    connect(m_view, &KQ_Common_WListView::sigHideView, this, &KQ_Common_WComboBox::slotHideView);
    // Typing a name of one's own in an editable field is no choice from the list: it closes.
    connect(m_lineEdit, &QLineEdit::textEdited, m_view, &QWidget::hide);

    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_common_wcombobox.qss")));
}

KQ_Common_WComboBox::~KQ_Common_WComboBox()
{
    // The popup is a child and goes later; it must not outlive its model in use.
    m_view->setModel(nullptr);
    if (m_model->rowCount() > 0)
        m_model->clear();
    delete m_model;
}

QString KQ_Common_WComboBox::text()
{
    return m_lineEdit->text();
}

void KQ_Common_WComboBox::addItem(const QString& text, const QVariant& value)
{
    auto* item = new QStandardItem(text);
    item->setData(value, Qt::UserRole);
    m_model->appendRow(item);
    updateViewHeight();
}

void KQ_Common_WComboBox::addItems(const QStringList& texts)
{
    for (const QString& text : texts)
        addItem(text, text);
}

void KQ_Common_WComboBox::removeItem(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_model->removeRow(row);
    updateViewHeight();
}

void KQ_Common_WComboBox::clear()
{
    m_model->removeRows(0, m_model->rowCount());
}

int KQ_Common_WComboBox::count()
{
    return m_model->rowCount();
}

QVariant KQ_Common_WComboBox::itemData(int row, int role)
{
    if (row < 0 || row >= m_model->rowCount())
        return QVariant();
    return m_model->index(row, 0).data(role);
}

int KQ_Common_WComboBox::findData(const QVariant& value, int role, int flags)
{
    if (m_model->rowCount() == 0)
        return -1;
    const QModelIndexList hits =
        m_model->match(m_model->index(0, 0), role, value, 1, Qt::MatchFlags(QFlag(flags)));
    return hits.isEmpty() ? -1 : hits.first().row();
}

int KQ_Common_WComboBox::currentIndex()
{
    return m_currentIndex.row();
}

void KQ_Common_WComboBox::setCurrentIndex(int row)
{
    m_currentIndex = m_model->index(row, 0);
    m_lineEdit->setText(m_currentIndex.data(Qt::DisplayRole).toString());
}

void KQ_Common_WComboBox::setEditable(bool editable)
{
    m_lineEdit->setReadOnly(!editable);
}

void KQ_Common_WComboBox::setFocusPolicy(bool focus)
{
    m_showView->setFocusPolicy(focus ? Qt::TabFocus : Qt::NoFocus);
}

void KQ_Common_WComboBox::setItemHeight(int visibleRows, int itemHeight)
{
    m_itemHeight = itemHeight;
    m_view->setStyleSheet(m_view->styleSheet()
                          + QStringLiteral("QListView::item{min-height:%1px;max-height:%1px;}").arg(itemHeight));
    m_maxViewHeight = visibleRows * itemHeight;
}

void KQ_Common_WComboBox::updateViewHeight()
{
    if (m_itemHeight < 1)
        return;
    const int rows = m_model->rowCount();
    // The popup's border takes room of its own, so that the last row in sight is drawn whole.
    m_view->ensurePolished();
    const int frame = 2 * m_view->frameWidth();
    if (rows * m_itemHeight > m_maxViewHeight) {
        m_view->setFixedHeight(m_maxViewHeight + frame);
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else {
        m_view->setFixedHeight(rows * m_itemHeight + frame);
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void KQ_Common_WComboBox::slotShowView()
{
    emit sigClickCombox();
    m_view->setVisible(!m_view->isVisible());
    if (!m_view->isVisible())
        return;
    // The entry shown in the field is the one marked in the list.
    if (m_currentIndex.isValid())
        m_view->selectionModel()->select(m_currentIndex, QItemSelectionModel::ClearAndSelect);
    else
        m_view->clearSelection();
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const int gx = topLeft.x();
    const int gy = topLeft.y();
    const int w = width();
    const int h = height();
    const int ph = m_view->height();
    // The whole desktop, as the popup may open on any screen the combo box touches.
    const QScreen* desktop = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = desktop ? desktop->virtualGeometry() : QRect();
    QRect popup(gx, gy + h, w, ph);
    if (gy + h + ph > area.bottom() + 1 && gy - ph >= area.top())
        popup = QRect(gx, gy - ph, w, ph);
    m_view->setGeometry(popup);
    // It opens at the entry shown.
    m_view->verticalScrollBar()->setValue(0);
    if (m_currentIndex.isValid())
        m_view->scrollTo(m_currentIndex, QAbstractItemView::PositionAtTop);
}

bool KQ_Common_WComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the combo box's own field only closes the list.
    if (watched == m_view && kqClosePopupOnOutside(m_view, m_lineEdit, event))
        return true;
    // The open list holds the keyboard; in an editable field what the user types still goes into
    // the field, and only the keys that move in the list stay with it.
    if (watched == m_view && !m_lineEdit->isReadOnly() && isTypingInField(event)) {
        QCoreApplication::sendEvent(m_lineEdit, event);
        return true;
    }
    return KQ_Common_QssWidget::eventFilter(watched, event);
}

void KQ_Common_WComboBox::slotHideView()
{
    const QPoint topLeft = m_lineEdit->mapToGlobal(QPoint(0, 0));
    const QPoint pastBottomRight = m_lineEdit->mapToGlobal(m_lineEdit->rect().bottomRight()) + QPoint(1, 1);
    const QPoint cursor = QCursor::pos();
    const bool insideField = topLeft.x() < cursor.x() && cursor.x() < pastBottomRight.x()
                             && topLeft.y() < cursor.y() && cursor.y() < pastBottomRight.y();
    // A click on the field or its button toggles the popup by itself.
    if (!insideField)
        m_view->hide();
}

void KQ_Common_WComboBox::slotSelectItem(QModelIndex index)
{
    if (emit sigSelectLastItem(index.row()))
        return;
    m_currentIndex = index;
    m_view->hide();
    const QString shown = index.data(Qt::DisplayRole).toString();
    m_lineEdit->setText(shown);
    emit activated(index.row());
    emit activated(shown);
}

void KQ_Common_WComboBox::hideEvent(QHideEvent* event)
{
    m_view->hide();
    KQ_Common_QssWidget::hideEvent(event);
}

/*
 * Shows one picture, made round, with a delete button that appears while the pointer is over the
 * item. The button removes nothing itself: slotDeletItem emits the row given to the constructor,
 * and the receiver has to act on it.
 */
#include "kq_setting_wimglistitem.h"

#include "kq_common_functions.h"
#include "kq_setting_functions.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

KQ_Setting_WImgListItem::KQ_Setting_WImgListItem(int row, QString path, QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_row(row)
    , m_path(path)
{
    setObjectName(QStringLiteral("KQ_Setting_WImgListItem"));
    setStyleSheet(readTextFile(QStringLiteral(":qss/wimglistitem.qss")));
    m_image = newLabel(this, "m_lbImg");
    m_image->setScaledContents(true);
    m_delete = newButton(this, "m_btnDelete");
    m_delete->hide();
    // A layout on the label makes the button its child, so it lies over the picture's top right
    // corner.
    auto* corner = new QHBoxLayout(m_image);
    corner->setContentsMargins(0, 0, 0, 0);
    corner->setSpacing(0);
    corner->addWidget(m_delete, 0, Qt::AlignRight | Qt::AlignTop);
    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(m_image);
    connect(m_delete, &QPushButton::clicked, this, &KQ_Setting_WImgListItem::slotDeletItem);
    if (!path.isEmpty())
        setPixmap(path);
}

KQ_Setting_WImgListItem::~KQ_Setting_WImgListItem() = default;

QString KQ_Setting_WImgListItem::path() const
{
    return m_path;
}

QPushButton* KQ_Setting_WImgListItem::deleteButton() const
{
    return m_delete;
}

void KQ_Setting_WImgListItem::setDeleteDisabled(bool disabled)
{
    // Takes effect at the next enter or leave; a button already on show is not hidden here, so set
    // it before the pointer arrives.
    m_noDelete = disabled;
}

void KQ_Setting_WImgListItem::setPixmap(QString path)
{
    const QPixmap picture(path);
    // On failure the earlier picture stays, and m_path is not touched in either case.
    if (picture.isNull()) {
        qDebug() << "failed to add pixmap";
        return;
    }
    m_image->setPixmap(makeRoundPixmap(picture));
}

void KQ_Setting_WImgListItem::slotDeletItem()
{
    emit sigDeleteItem(m_row);
}

void KQ_Setting_WImgListItem::enterEvent(QEnterEvent* event)
{
    KQ_Common_QssWidget::enterEvent(event);
    if (!m_noDelete)
        m_delete->show();
}

void KQ_Setting_WImgListItem::leaveEvent(QEvent* event)
{
    KQ_Common_QssWidget::leaveEvent(event);
    if (!m_noDelete)
        m_delete->hide();
}

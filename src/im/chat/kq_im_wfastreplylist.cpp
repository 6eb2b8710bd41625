/*
 * Keeps a column of reply rows in step with the stored list of the user's own replies.
 * m_customItems maps each own text to its row and is the source of what is saved. Adding and
 * deleting both change the map and the layout first, then save, then set the new height and
 * announce it. A press on a preset or an own row takes one path: the text is emitted, then the
 * list closes.
 */
#include "kq_im_wfastreplylist.h"

#include "kq_common_functions.h"
#include "kq_im_fastreplymenu.h"
#include "kq_im_wcustomaction.h"
#include "kq_model_uisetting.h"

#include <QDebug>
#include <QEvent>
#include <QVBoxLayout>

KQ_IM_WFastReplyList::KQ_IM_WFastReplyList(QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("KQ_IM_WFastReplyList"));
    // The rows' sheet also frames the list.
    applyQssFile(QStringLiteral(":qss/wcustomaction.qss"), this);
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    for (const QString& text : {tr("嗯，好的"), tr("我现在很忙，等下再回复您"), tr("我电脑没耳机，等下回电话给您")}) {
        auto* row = new KQ_IM_WCustomAction(text, KQ_IM_WCustomAction::Preset, this);
        connect(row, &KQ_IM_WCustomAction::sigItemPressed, this, &KQ_IM_WFastReplyList::slotItemPressed);
        m_mainLayout->addWidget(row);
        m_presetRows << row;
    }
    // Own replies get a nested layout between the presets and the add row, so a new one can simply
    // be appended and still stands above the add row.
    m_customLayout = new QVBoxLayout;
    m_customLayout->setContentsMargins(0, 0, 0, 0);
    m_customLayout->setSpacing(0);
    m_mainLayout->addLayout(m_customLayout);
    m_addRow = new KQ_IM_WCustomAction(KQ_IM_WCustomAction::Add, this);
    connect(m_addRow, &KQ_IM_WCustomAction::sigAddAction, this, &KQ_IM_WFastReplyList::slotAddAction);
    m_mainLayout->addWidget(m_addRow);
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_IM_FastreplyMenu::existingSetting()) {
        // Stored replies go in through addCustomItem and not slotAddAction, so filling the list
        // does not write it back or emit sigItemsChanged.
        for (const QString& text : setting->getCustomReplyList())
            addCustomItem(text);
    }
    installEventFilter(this);
}

KQ_IM_WFastReplyList::~KQ_IM_WFastReplyList() = default;

void KQ_IM_WFastReplyList::addCustomItem(QString text)
{
    // The text is the key. A second insert would replace the pointer to a row still on show, which
    // could then no longer be deleted by its text.
    if (m_customItems.contains(text))
        return;
    auto* row = new KQ_IM_WCustomAction(text, KQ_IM_WCustomAction::Own, this);
    connect(row, &KQ_IM_WCustomAction::sigDeleteAction, this, &KQ_IM_WFastReplyList::slotDeleteAction);
    connect(row, &KQ_IM_WCustomAction::sigItemPressed, this, &KQ_IM_WFastReplyList::slotItemPressed);
    m_customLayout->addWidget(row);
    m_customItems.insert(text, row);
}

// QMap returns its keys sorted, so replies are saved in text order, while a row just added stands
// last until the list is built again.
void KQ_IM_WFastReplyList::saveCustomReplies()
{
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_IM_FastreplyMenu::existingSetting())
        setting->setCustomReplyList(m_customItems.keys());
}

void KQ_IM_WFastReplyList::relayout()
{
    m_mainLayout->setSizeConstraint(QLayout::SetMaximumSize);
    m_customLayout->setSizeConstraint(QLayout::SetMaximumSize);
    // Each own reply takes 30 pixels, and 120 covers the four fixed rows, three presets and the
    // add row: two own replies give 180.
    setFixedHeight(30 * int(m_customItems.size()) + 120);
    emit sigItemsChanged();
}

void KQ_IM_WFastReplyList::slotAddAction(QString text)
{
    addCustomItem(text);
    saveCustomReplies();
    relayout();
}

void KQ_IM_WFastReplyList::slotDeleteAction(QString text)
{
    // take() drops the entry before the save, so the text is gone from the stored list; for an
    // unknown text it returns null and no row is touched.
    if (KQ_IM_WCustomAction* row = m_customItems.take(text)) {
        m_customLayout->removeWidget(row);
        // Clearing the parent also hides the row at once, though it is deleted only later from the
        // event loop.
        row->setParent(nullptr);
        // Its own delete button's click is still on the stack.
        row->deleteLater();
    }
    saveCustomReplies();
    relayout();
}

void KQ_IM_WFastReplyList::slotItemPressed(QString text)
{
    qDebug() << "KQ_IM_WFastReplyList::slotItemPressed" << "pressed item :text" << text;
    emit sigPressedText(text);
    close();
}

bool KQ_IM_WFastReplyList::eventFilter(QObject* watched, QEvent* event)
{
    // The event is consumed here, so the widget's own handling does not see it; the list closes
    // without emitting a text.
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        close();
        return true;
    }
    return KQ_Common_QssWidget::eventFilter(watched, event);
}

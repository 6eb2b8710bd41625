/*
 * Lays out the widgets that the recent rows share and switches them as the pointer enters and
 * leaves. A row calls setUp or build first, and then adds a call button or a presence dot if it
 * needs them. The struct holds plain pointers and can be copied freely, as the row is the parent
 * of the widgets and deletes them. Hovering swaps the time and badges for the call button; leaving
 * restores them from the current counts.
 */
#include "kq_recent_rowlayout.h"

#include "kq_common_button.h"
#include "kq_common_elidedlabel.h"
#include "kq_common_functions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QHBoxLayout* line(int rightMargin)
{
    auto* created = new QHBoxLayout;
    created->setSpacing(0);
    created->setContentsMargins(0, 0, rightMargin, 0);
    return created;
}

} // namespace

QLabel* KQ_Recent_RowLayout::newLabel(QWidget* row, const char* name, Qt::Alignment alignment)
{
    auto* created = new QLabel(row);
    created->setObjectName(QLatin1String(name));
    created->setAlignment(alignment);
    // A QLabel would otherwise detect rich text by itself and render markup that appears in a name
    // or message.
    created->setTextFormat(Qt::PlainText);
    return created;
}

// The row must not have a layout yet, because a QWidget accepts no second one. The inner layouts
// get their owner when they are added to the outer one.
KQ_Recent_RowLayout KQ_Recent_RowLayout::build(QWidget* row, bool spacerAfterName)
{
    KQ_Recent_RowLayout parts;
    parts.headPicBtn = new KQ_Common_Button(row);
    parts.headPicBtn->setObjectName(QStringLiteral("m_headPicBtn"));
    parts.headPicBtn->setFlat(true);
    parts.headPicBtn->setFocusPolicy(Qt::NoFocus);
    parts.nameLab = newLabel(row, "m_psonInfoLab", Qt::AlignLeft | Qt::AlignBottom);
    parts.callLab = newLabel(row, "m_callInfoLab", Qt::AlignTop | Qt::AlignHCenter);
    parts.msgLab = newLabel(row, "m_msgInfoLab", Qt::AlignBottom | Qt::AlignHCenter);
    parts.lastMsgLab = new KQ_Common_ElidedLabel(row);
    parts.lastMsgLab->setObjectName(QStringLiteral("m_sigInfoLab"));
    parts.lastMsgLab->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    parts.timeLab = newLabel(row, "m_timeLab", Qt::AlignRight | Qt::AlignVCenter);
    // Long names and messages are cut by the row's width instead of widening the row.
    parts.nameLab->setMinimumWidth(1);
    parts.lastMsgLab->setMinimumWidth(1);
    parts.callLab->setVisible(false);
    parts.msgLab->setVisible(false);

    QHBoxLayout* first = line(8);
    // Stretch 1 lets the name take the free width; with the spacer the name has stretch 0, and the
    // expanding item pushes the badges to the right instead.
    first->addWidget(parts.nameLab, spacerAfterName ? 0 : 1);
    if (spacerAfterName)
        first->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    first->addWidget(parts.callLab);
    first->addSpacing(5);
    first->addWidget(parts.msgLab);

    QHBoxLayout* second = line(10);
    second->addWidget(parts.lastMsgLab, 1);
    second->addSpacing(2);
    second->addWidget(parts.timeLab);

    auto* block = new QVBoxLayout;
    block->setSpacing(0);
    block->setContentsMargins(0, 0, 0, 0);
    // The fixed gaps add up to 19 pixels (8 above, 3 between the lines, 8 below), which the row
    // needs on top of the height of both lines.
    block->addSpacing(8);
    block->addLayout(first);
    block->addSpacing(3);
    block->addLayout(second);
    block->addSpacing(8);

    parts.outer = new QHBoxLayout(row);
    parts.outer->setSpacing(0);
    parts.outer->setContentsMargins(0, 0, 0, 0);
    parts.outer->addSpacing(13);
    parts.outer->addWidget(parts.headPicBtn);
    parts.outer->addSpacing(13);
    parts.outer->addLayout(block, 1);
    return parts;
}

KQ_Recent_RowLayout KQ_Recent_RowLayout::setUp(QWidget* row, bool spacerAfterName)
{
    // The name is that of the object's class at the time of the call: from a base class
    // constructor it would be the base's name, not the derived one.
    const QString className = QLatin1String(row->metaObject()->className());
    row->setObjectName(className);
    return build(row, spacerAfterName);
}

const QString& KQ_Recent_RowLayout::rowsSheet()
{
    // The lambda runs on the first call only, and later calls return the same string. Each name
    // becomes a path such as ":/qss/kq_recent_linestatus.qss"; the texts are joined in list order,
    // so of two equally specific rules the one from the later sheet wins.
    static const QString sheet = [] {
        QString all;
        for (const char* name : {"kq_recent_itemcontactwidget", "kq_recent_itemcustomcontactwidget", "kq_recent_itemstrangerwidget",
                                 "kq_recent_itemgroupchatwidget", "kq_recent_itemmultichatwidget", "kq_recent_itemsystemmsgwidget",
                                 "kq_recent_linestatus"})
            all += readTextFile(QStringLiteral(":/qss/%1.qss").arg(QLatin1String(name)));
        return all;
    }();
    return sheet;
}

// Needs the outer layout from build(), and puts the button at its end, to the right of the text
// block.
void KQ_Recent_RowLayout::addCallButton(QWidget* row, bool checkable)
{
    telBtn = new KQ_Common_Button(row);
    telBtn->setObjectName(QStringLiteral("m_telBtn"));
    telBtn->setFlat(true);
    telBtn->setFocusPolicy(Qt::NoFocus);
    telBtn->setCheckable(checkable);
    telBtn->setVisible(false);
    outer->addWidget(telBtn);
}

// Call this after build(): a new child is stacked above its existing siblings, so the dot is drawn
// over the avatar where they overlap. No layout manages it, hence the fixed position.
void KQ_Recent_RowLayout::addStatusLabel(QWidget* row, QPoint at)
{
    statusLab = new QLabel(row);
    statusLab->setObjectName(QStringLiteral("m_labelUserStatus"));
    statusLab->move(at);
}

void KQ_Recent_RowLayout::showCallButton()
{
    // Rows without a call button have a null pointer here; their time and badges are hidden all
    // the same.
    if (telBtn)
        telBtn->setVisible(true);
    timeLab->setVisible(false);
    callLab->setVisible(false);
    msgLab->setVisible(false);
}

void KQ_Recent_RowLayout::hideCallButton(int missedCalls, int unread)
{
    if (telBtn) {
        // Clears the pressed look of a checkable button, which would otherwise still be there at
        // the next hover; on a button that is not checkable this does nothing.
        telBtn->setChecked(false);
        telBtn->setVisible(false);
    }
    timeLab->setVisible(true);
    // Only visibility changes here, not the badge texts: with 0 missed calls and 3 unread
    // messages, the time and the unread badge show and the call badge stays hidden.
    callLab->setVisible(missedCalls > 0);
    msgLab->setVisible(unread > 0);
}

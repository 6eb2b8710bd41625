/*
 * Loads three notice settings into check boxes and writes each back as soon as its box is clicked.
 * The constructor lays out the boxes, reads their states from the settings model and connects
 * their clicks to the slots that store them. The page keeps no copy of the settings and no pointer
 * to the model: each access asks existingUISetting() again, and without a model the boxes start
 * unchecked and clicks store nothing.
 */
#include "kq_setting_wmsgnotify.h"

#include "kq_common_functions.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QCheckBox* namedCheckBox(QWidget* parent, const char* objectName)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

// The stretch takes the spare width, so the box stays as wide as its own text needs. The returned
// layout has no parent yet; the caller must add it to another layout, which then owns it.
QHBoxLayout* stretchedRow(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(widget);
    row->addStretch(1);
    return row;
}

} // namespace

KQ_Setting_WMsgNotify::KQ_Setting_WMsgNotify(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setStyleSheet(readTextFile(QStringLiteral(":/qss/wmsgnotify.qss")));

    m_titleMsgNotify = newLabel(this, "m_titleMsgNotify");
    auto* split = new QLabel(this);
    split->setProperty("type", QStringLiteral("split"));
    m_popuWidget = namedCheckBox(this, "m_popuWidget");
    m_msgRingCkBox = namedCheckBox(this, "m_msgRingCkBox");
    m_friendOnlineCkBox = namedCheckBox(this, "m_friendOnlineCkBox");

    auto* splitRow = new QHBoxLayout;
    splitRow->setContentsMargins(10, 0, 10, 0);
    splitRow->addWidget(split);
    auto* boxes = new QVBoxLayout;
    boxes->setContentsMargins(40, 22, 0, 0);
    boxes->setSpacing(0);
    // Added without a stretched row, this box may grow to the full width of the column, unlike the
    // two below it.
    boxes->addWidget(m_popuWidget);
    boxes->addSpacing(4);
    boxes->addLayout(stretchedRow(m_msgRingCkBox));
    boxes->addSpacing(4);
    boxes->addLayout(stretchedRow(m_friendOnlineCkBox));
    boxes->addStretch(1);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(m_titleMsgNotify);
    main->addLayout(splitRow);
    main->addLayout(boxes);
    main->addStretch(1);

    // Before login the model's per-user getters give their defaults (true, false, false).
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting()) {
        m_popuWidget->setChecked(setting->getNewMsgPrompt());
        m_msgRingCkBox->setChecked(setting->getNewMsgVoice());
        m_friendOnlineCkBox->setChecked(setting->getFriendOnlineFlag());
    }
    // clicked is emitted for user action and not for setChecked(), so loading states never writes
    // them back. With toggled in its place, a later setChecked() from code would store the value
    // too.
    connect(m_popuWidget, &QCheckBox::clicked, this, &KQ_Setting_WMsgNotify::slotPopuWidget);
    connect(m_msgRingCkBox, &QCheckBox::clicked, this, &KQ_Setting_WMsgNotify::slotMsgRing);
    connect(m_friendOnlineCkBox, &QCheckBox::clicked, this, &KQ_Setting_WMsgNotify::slotFriendOnlineRing);

    m_titleMsgNotify->setText(tr("消息通知"));
    m_popuWidget->setText(tr("新消息桌面弹窗"));
    m_msgRingCkBox->setText(tr("消息铃声"));
    m_friendOnlineCkBox->setText(tr("上线铃声"));
    // An explicit hide() survives the page being shown. The box is still loaded and connected like
    // the others, so removing this line is enough to offer it.
    m_friendOnlineCkBox->hide();
}

KQ_Setting_WMsgNotify::~KQ_Setting_WMsgNotify() = default;

void KQ_Setting_WMsgNotify::slotPopuWidget()
{
    // By the time clicked arrives the box has changed state, so isChecked() gives the new value.
    // The local shared pointer keeps the model alive during the call.
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        setting->slotsetNewMsgPrompt(m_popuWidget->isChecked());
}

void KQ_Setting_WMsgNotify::slotCallRing()
{
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        setting->slotsetMsgRingState(m_msgRingCkBox->isChecked());
}

void KQ_Setting_WMsgNotify::slotMsgRing()
{
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        setting->slotsetNewMsgVoice(m_msgRingCkBox->isChecked());
}

void KQ_Setting_WMsgNotify::slotplayMsgRing()
{
}

void KQ_Setting_WMsgNotify::slotplayCallRing()
{
}

void KQ_Setting_WMsgNotify::slotFriendOnlineRing()
{
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        setting->slotsetFriendOnlineFlag(m_friendOnlineCkBox->isChecked());
}

void KQ_Setting_WMsgNotify::slotplayOnlineRing()
{
}

#include "kq_im_wtitlebar.h"

#include "kq_model_uisetting.h"

#include <QHBoxLayout>
#include <QPushButton>

KQ_IM_WTitleBar::KQ_IM_WTitleBar(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_mergeButton(new QPushButton(this))
    , m_minButton(new QPushButton(this))
    , m_maxButton(new QPushButton(this))
    , m_closeButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("KQ_IM_WTitleBar"));
    m_mergeButton->setObjectName(QStringLiteral("m_mergeButton"));
    m_minButton->setObjectName(QStringLiteral("m_minButton"));
    m_maxButton->setObjectName(QStringLiteral("m_maxButton"));
    m_closeButton->setObjectName(QStringLiteral("m_closeButton"));
    for (QPushButton* button : {m_mergeButton, m_minButton, m_maxButton, m_closeButton})
        button->setFlat(true);
    m_mergeButton->setCheckable(true);
    m_mergeButton->setChecked(true);
    m_maxButton->setCheckable(true);
    m_maxButton->setChecked(true);
    m_mergeButton->setToolTip(tr("合并/拆分"));
    m_minButton->setToolTip(tr("最小化"));
    m_maxButton->setToolTip(tr("最大化"));
    m_closeButton->setToolTip(tr("关闭"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(m_mergeButton, 0, Qt::AlignTop);
    row->addWidget(m_minButton, 0, Qt::AlignTop);
    row->addWidget(m_maxButton, 0, Qt::AlignTop);
    row->addWidget(m_closeButton, 0, Qt::AlignTop);

    connect(m_mergeButton, &QPushButton::clicked, this, &KQ_IM_WTitleBar::sigMerge);
    connect(m_minButton, &QPushButton::clicked, this, &KQ_IM_WTitleBar::sigMin);
    connect(m_maxButton, &QPushButton::clicked, this, &KQ_IM_WTitleBar::slotMaxOrNormal);
    connect(m_closeButton, &QPushButton::clicked, this, &KQ_IM_WTitleBar::sigClose);
}

KQ_IM_WTitleBar::~KQ_IM_WTitleBar() = default;

void KQ_IM_WTitleBar::setMaxState(bool normal)
{
    m_maxButton->setChecked(normal);
    m_maximised = !normal;
}

bool KQ_IM_WTitleBar::isMergeChecked() const
{
    return m_mergeButton->isChecked();
}

void KQ_IM_WTitleBar::slotMaxOrNormal()
{
    if (m_maximised) {
        m_maximised = false;
        m_maxButton->setToolTip(tr("最大化"));
        emit sigNormal();
    } else {
        m_maximised = true;
        m_maxButton->setToolTip(tr("还原"));
        emit sigMax();
    }
}

void KQ_IM_WTitleBar::slotSetMergeBtnState()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    m_mergeButton->setChecked(setting && setting->getMergeImWidget());
}

void KQ_IM_WTitleBar::slotSetMergeBtnState(bool merged)
{
    m_mergeButton->setChecked(merged);
}

void KQ_IM_WTitleBar::slotSetModeChange() {}

void KQ_IM_WTitleBar::slotMembersUpdated(QStringList, QStringList) {}

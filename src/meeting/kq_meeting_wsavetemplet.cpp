#include "kq_meeting_wsavetemplet.h"

#include "kq_common_functions.h"
#include "kq_meeting_wprompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Meeting_wSaveTemplet::KQ_Meeting_wSaveTemplet(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Meeting_wSaveTemplet"));
    // A parentless sub-window would not be a window of its own: a frameless dialog instead.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);

    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("m_close"));
    auto* title = new QLabel(tr("会议模版"), this);
    title->setObjectName(QStringLiteral("m_title"));
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("m_nameEdit"));
    m_nameEdit->setMaxLength(64);
    auto* prompt = new QLabel(tr("您可以在“设置->会议模板”对模板进行管理。"), this);
    prompt->setObjectName(QStringLiteral("m_promptInfo"));
    prompt->setWordWrap(true);
    // The settings window of this edition shows no meeting template page: the pointer to that page
    // would send the user nowhere. A spacing under it keeps the buttons off the name field.
    prompt->hide();
    m_ok = new QPushButton(tr("保存"), this);
    m_ok->setObjectName(QStringLiteral("m_ok"));
    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setObjectName(QStringLiteral("m_cancel"));

    auto* closeRow = new QHBoxLayout;
    closeRow->setContentsMargins(0, 4, 0, 0);
    closeRow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    closeRow->addWidget(m_close);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setAlignment(Qt::AlignHCenter);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* form = new QVBoxLayout;
    form->setContentsMargins(40, 20, 40, 20);
    form->addLayout(closeRow);
    form->addWidget(title);
    form->addWidget(m_nameEdit);
    form->addWidget(prompt);
    form->addSpacing(12);
    form->addLayout(buttons);
    form->addSpacing(10);
    // The frame's shadow lies outside the panel, and without a compositor it is cut away: the
    // form keeps its margins inside the panel.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ShadowWidth, ShadowWidth, ShadowWidth, ShadowWidth);
    layout->addLayout(form);

    connect(m_ok, &QPushButton::clicked, this, &KQ_Meeting_wSaveTemplet::slotOk);
    connect(m_close, &QPushButton::clicked, this, &KQ_Meeting_wSaveTemplet::slotClose);
    connect(m_cancel, &QPushButton::clicked, this, &KQ_Meeting_wSaveTemplet::slotClose);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_meeting_wsavetemplet.qss")));
}

KQ_Meeting_wSaveTemplet::~KQ_Meeting_wSaveTemplet() = default;

QString KQ_Meeting_wSaveTemplet::templetName() const
{
    return m_templetName;
}

void KQ_Meeting_wSaveTemplet::slotOk()
{
    m_templetName = m_nameEdit->text();
    if (!m_templetName.isEmpty()) {
        accept();
        return;
    }
    auto* prompt = new KQ_Meeting_wPrompt();
    prompt->setText(tr("请填写模版名称"));
    prompt->exec();
    prompt->deleteLater();
}

void KQ_Meeting_wSaveTemplet::slotClose()
{
    reject();
}

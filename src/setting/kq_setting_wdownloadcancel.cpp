/*
 * Builds a small question box about stopping an update download and turns the user's choice into a
 * dialog result. The constructor loads the sheet and initUi creates and connects the controls;
 * after that slotOK and slotIgnor just end the dialog. Accepted means that the download is to be
 * cancelled, so the button captioned "取消" is the one that lets it go on.
 */
#include "kq_setting_wdownloadcancel.h"

#include "kq_common_functions.h"
#include "kq_setting_functions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Setting_WDownloadCancel::KQ_Setting_WDownloadCancel(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WDownloadCancel"));
    setStyleSheet(readTextFile(QStringLiteral(":qss/wloadcancel.qss")));
    initUi();
}

KQ_Setting_WDownloadCancel::~KQ_Setting_WDownloadCancel() = default;

void KQ_Setting_WDownloadCancel::initUi()
{
    setWindowTitle(tr("提示"));
    m_closeBtn = newButton(this, "m_closeBtn");
    m_title = newLabel(this, "m_title", tr("提示"));
    m_exitTips = newLabel(this, "m_exitTips");
    m_exitTips->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_exitTips->setWordWrap(true);
    m_exitTips->setText(tr("取消后将终止本次更新,确定取消下载?"));
    // Comes after the word wrap and the text, because the size is worked out from both.
    m_exitTips->adjustSize();
    m_spilit = newLabel(this, "m_spilit");
    m_sureBtn = newButton(this, "m_sureBtn", tr("确定"));
    m_ignorBtn = newButton(this, "m_ignorBtn", tr("取消"));

    auto* content = new QVBoxLayout;
    content->setContentsMargins(30, 17, 30, 10);
    content->setSpacing(0);
    content->addWidget(m_exitTips);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 5, 0, 5);
    buttonRow->setSpacing(0);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_sureBtn);
    buttonRow->addWidget(m_ignorBtn);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 0, 20, 0);
    body->setSpacing(0);
    body->addWidget(m_title);
    body->addLayout(content);
    body->addWidget(m_spilit);
    body->addLayout(buttonRow);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(0);
    main->addLayout(closeButtonRow(m_closeBtn));
    main->addLayout(body);

    // Closing a visible QDialog counts as a rejection, so this button gives the same result as
    // slotIgnor.
    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_sureBtn, &QPushButton::clicked, this, &KQ_Setting_WDownloadCancel::slotOK);
    connect(m_ignorBtn, &QPushButton::clicked, this, &KQ_Setting_WDownloadCancel::slotIgnor);
}

void KQ_Setting_WDownloadCancel::slotIgnor()
{
    reject();
}

void KQ_Setting_WDownloadCancel::slotOK()
{
    accept();
}

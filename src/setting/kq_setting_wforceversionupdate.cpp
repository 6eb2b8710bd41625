/*
 * Tells the user that a new version must be installed and turns the answer into a dialog result.
 * The owner sets the version and the notes, then runs the dialog; slotToUpdate ends it as
 * accepted, while slotExit emits sigExit and closes it as rejected. The notes are just stored
 * until the link asks for them.
 */
#include "kq_setting_wforceversionupdate.h"

#include "kq_common_functions.h"
#include "kq_setting_functions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Setting_WForceVersionUpdate::KQ_Setting_WForceVersionUpdate(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WForceVersionUpdate"));
    // These flags replace the ones a dialog starts with; without a system frame, the window relies
    // on its own title label and close button.
    setWindowFlags(Qt::FramelessWindowHint | Qt::SubWindow);
    setStyleSheet(readTextFile(QStringLiteral(":qss/wforceversionupdate.qss")));
    initUi();
}

KQ_Setting_WForceVersionUpdate::~KQ_Setting_WForceVersionUpdate() = default;

void KQ_Setting_WForceVersionUpdate::initUi()
{
    setWindowTitle(tr("版本更新"));
    m_closeBtn = newButton(this, "m_closeBtn");
    m_title = newLabel(this, "m_title", tr("版本更新"));
    m_tips = newLabel(this, "m_tips");
    m_tips->setWordWrap(true);
    m_tips->setAlignment(Qt::AlignTop);
    // QLabel does not open links unless told to, so a click arrives as linkActivated and the
    // target can be a bare #.
    m_aboutLabel = newLabel(this, "m_aboutLabel", QStringLiteral("<a href=\"#\"><u>%1</u></a>").arg(tr("更新说明")));
    m_updateBtn = newButton(this, "m_updateBtn", tr("立即更新"));
    m_exitBtn = newButton(this, "m_exitBtn", tr("退出"));
    m_exitBtn->setCursor(Qt::PointingHandCursor);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_updateBtn);
    buttonRow->addSpacing(20);
    buttonRow->addWidget(m_exitBtn);
    buttonRow->addStretch(1);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(20, 0, 20, 0);
    content->addWidget(m_tips);
    content->addSpacing(10);
    content->addWidget(m_aboutLabel);
    content->addSpacing(20);
    content->addLayout(buttonRow);
    // Room under the buttons inside the panel, as the optional update's notice keeps.
    content->addSpacing(20);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(m_title);
    body->addSpacing(21);
    body->addLayout(content);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(0);
    main->addLayout(closeButtonRow(m_closeBtn));
    main->addLayout(body);
    main->addStretch(1);

    connect(m_closeBtn, &QPushButton::clicked, this, &KQ_Setting_WForceVersionUpdate::slotExit);
    connect(m_aboutLabel, &QLabel::linkActivated, this, &KQ_Setting_WForceVersionUpdate::linkActivated);
    connect(m_updateBtn, &QPushButton::clicked, this, &KQ_Setting_WForceVersionUpdate::slotToUpdate);
    connect(m_exitBtn, &QPushButton::clicked, this, &KQ_Setting_WForceVersionUpdate::slotExit);
    m_aboutLabel->hide();
}

void KQ_Setting_WForceVersionUpdate::setUpdateNotes(const QString& notes)
{
    m_notes = notes;
}

void KQ_Setting_WForceVersionUpdate::setVersion(const QString& version)
{
    // The text from cutVersionText, not the argument, is both kept and shown.
    m_version = cutVersionText(version);
    m_tips->setText(tr("发现最新版本：%1版本,您需要更新才能登录系统").arg(m_version));
}

void KQ_Setting_WForceVersionUpdate::slotToUpdate()
{
    accept();
}

void KQ_Setting_WForceVersionUpdate::linkActivated(QString)
{
    // The link's target is ignored; the text is the one last given to setUpdateNotes, or empty if
    // there was none.
    showReleaseNotes(m_notes);
}

void KQ_Setting_WForceVersionUpdate::slotExit()
{
    // The signal goes out first, so directly connected handlers run while the dialog is still
    // open.
    emit sigExit();
    close();
}

/*
 * Shows an update offer and reports the choice through the dialog result: accept() for updating
 * now, a plain close for later. The caller supplies the texts with setVersion() and
 * setUpdateNotes() after construction. setVersion() has to come before the user can click the
 * check box, because slotRemindNext() stores the version kept there together with the box's state.
 */
#include "kq_setting_wversionupdate.h"

#include "kq_common_functions.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Setting_WVersionUpdate::KQ_Setting_WVersionUpdate(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WVersionUpdate"));
    setStyleSheet(readTextFile(QStringLiteral(":qss/wversionupdate.qss")));
    initUi();
}

KQ_Setting_WVersionUpdate::~KQ_Setting_WVersionUpdate() = default;

void KQ_Setting_WVersionUpdate::initUi()
{
    setWindowTitle(tr("版本更新"));
    m_closeBtn = newButton(this, "m_closeBtn");
    m_title = newLabel(this, "m_title", tr("版本更新"));
    m_tips = newLabel(this, "m_tips");
    // The "#" target leads nowhere; the link exists only to emit linkActivated, as a QLabel does
    // not open links itself by default.
    m_aboutLabel = newLabel(this, "m_aboutLabel", QStringLiteral("<a href=\"#\"><u>%1</u></a>").arg(tr("更新说明")));
    m_updateBtn = newButton(this, "m_updateBtn", tr("立即更新"));
    m_nextTimeBtn = newButton(this, "m_nextTimeBtn", tr("下次再说"));
    m_spilit = newLabel(this, "m_spilit");
    m_ignorBtn = new QCheckBox(tr("不再提醒"), this);
    m_ignorBtn->setObjectName(QStringLiteral("m_ignorBtn"));

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->addWidget(m_updateBtn);
    buttonRow->addSpacing(20);
    buttonRow->addWidget(m_nextTimeBtn);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(20, 0, 20, 0);
    content->setSpacing(0);
    content->addWidget(m_tips);
    content->addSpacing(10);
    content->addWidget(m_aboutLabel);
    content->addSpacing(20);
    content->addLayout(buttonRow);
    content->addSpacing(20);

    auto* checkRow = new QHBoxLayout;
    checkRow->setContentsMargins(0, 5, 0, 5);
    checkRow->setSpacing(0);
    checkRow->addStretch(1);
    checkRow->addWidget(m_ignorBtn);
    checkRow->addSpacing(20);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 0, 20, 0);
    body->setSpacing(0);
    body->addWidget(m_title);
    body->addSpacing(20);
    body->addLayout(content);
    body->addWidget(m_spilit);
    body->addSpacing(12);
    body->addLayout(checkRow);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(0);
    main->addLayout(closeButtonRow(m_closeBtn));
    main->addLayout(body);
    main->addStretch(1);

    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_aboutLabel, &QLabel::linkActivated, this, &KQ_Setting_WVersionUpdate::linkActivated);
    connect(m_updateBtn, &QPushButton::clicked, this, &KQ_Setting_WVersionUpdate::slotToUpdate);
    connect(m_nextTimeBtn, &QPushButton::clicked, this, &QDialog::close);
    // Uses clicked, not toggled, so only the user's own click writes to the settings, not a
    // setChecked() from code.
    connect(m_ignorBtn, &QCheckBox::clicked, this, &KQ_Setting_WVersionUpdate::slotRemindNext);
    // A hidden label takes no room in the layout, but the spacers of 10 and 20 px around it
    // remain, so 30 px separate the tip from the buttons.
    m_aboutLabel->hide();
}

void KQ_Setting_WVersionUpdate::setUpdateNotes(const QString& notes)
{
    m_notes = notes;
}

void KQ_Setting_WVersionUpdate::setVersion(const QString& version)
{
    // The short form is both shown and later stored by slotRemindNext(), so whatever is compared
    // with the stored version has to be cut the same way.
    m_version = cutVersionText(version);
    m_tips->setText(tr("发现最新版本：%1版本").arg(m_version));
}

// Starts no update itself; it only ends the dialog with the Accepted result.
void KQ_Setting_WVersionUpdate::slotToUpdate()
{
    accept();
}

// Runs on ticking and on clearing the box, and writes at once, so the choice stands however the
// dialog is closed afterwards. Without a settings object nothing is stored.
void KQ_Setting_WVersionUpdate::slotRemindNext()
{
    const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting();
    if (!setting)
        return;
    setting->setUpgradeIsRemind(m_ignorBtn->isChecked());
    setting->setUpgrageIsRemindVersion(m_version);
}

// The link's target is ignored, as the label holds only one link.
void KQ_Setting_WVersionUpdate::linkActivated(QString)
{
    showReleaseNotes(m_notes);
}

/*
 * Builds the templates page and turns what happens on it into signals of the settings controller.
 * The create button raises the controller's sigCreateTemplate, while a show event emits the page's
 * own sigRefreshTemplate, which the constructor has chained to the controller's signal of the same
 * name. The page holds no pointer to the controller.
 */
#include "kq_setting_wmeeting.h"

#include "kq_common_functions.h"
#include "kq_setting.h"
#include "kq_setting_functions.h"
#include "kq_setting_wmeetingtableview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Setting_WMeeting::KQ_Setting_WMeeting(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setStyleSheet(readTextFile(QStringLiteral(":/qss/wmeeting.qss")));

    auto* title = new QLabel(this);
    title->setProperty("type", QStringLiteral("headline"));
    auto* split = new QLabel(this);
    split->setProperty("type", QStringLiteral("split"));
    m_btnCreate = newButton(this, "m_btnCreate");
    m_tableWidget = new QWidget(this);
    m_tableWidget->setObjectName(QStringLiteral("m_tableWidget"));
    m_tableWidget->setAttribute(Qt::WA_StyledBackground);
    m_tableView = new KQ_Setting_WMeetingTableView(m_tableWidget);
    m_tableView->setObjectName(QStringLiteral("m_tableView"));
    // The one-pixel margins keep the table off the container's edge, so a border the style sheet
    // draws there stays visible.
    auto* tableLayout = new QHBoxLayout(m_tableWidget);
    tableLayout->setContentsMargins(1, 1, 1, 1);
    tableLayout->setSpacing(0);
    tableLayout->addWidget(m_tableView);

    auto* splitRow = new QHBoxLayout;
    splitRow->setContentsMargins(10, 0, 10, 0);
    splitRow->addWidget(split);
    auto* createRow = new QHBoxLayout;
    createRow->setContentsMargins(0, 0, 0, 0);
    createRow->addWidget(m_btnCreate);
    createRow->addStretch(1);
    auto* block = new QVBoxLayout;
    block->setContentsMargins(30, 13, 30, 0);
    block->setSpacing(0);
    block->addLayout(createRow);
    block->addSpacing(6);
    block->addWidget(m_tableWidget);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(title);
    main->addLayout(splitRow);
    main->addLayout(block);
    main->addStretch(1);

    title->setText(tr("会议模板"));
    m_btnCreate->setText(tr("创建模板"));

    connect(m_btnCreate, &QPushButton::clicked, this, &KQ_Setting_WMeeting::slotcreateTemplate);
    // This link is made once, so the controller has to exist before the page is built for showing
    // the page to refresh the list.
    if (const QSharedPointer<KQ_Setting> setting = KQ_Setting::existingInstance())
        connect(this, &KQ_Setting_WMeeting::sigRefreshTemplate, setting.data(), &KQ_Setting::sigRefreshTemplate);
}

KQ_Setting_WMeeting::~KQ_Setting_WMeeting() = default;

void KQ_Setting_WMeeting::slotcreateTemplate()
{
    // The signal is found by its name at run time: renaming it in the controller still compiles,
    // but the button then does nothing.
    if (const QSharedPointer<KQ_Setting> setting = KQ_Setting::existingInstance())
        QMetaObject::invokeMethod(setting.data(), "sigCreateTemplate", Qt::DirectConnection);
}

void KQ_Setting_WMeeting::showEvent(QShowEvent* event)
{
    emit sigRefreshTemplate();
    QWidget::showEvent(event);
}

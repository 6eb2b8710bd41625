#include "kq_setting_waboutversion.h"

#include "kq_common_functions.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QHBoxLayout* centredRow(QWidget* label)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(label);
    row->addStretch(1);
    return row;
}

} // namespace

KQ_Setting_WAboutVersion::KQ_Setting_WAboutVersion(QString text, QWidget* parent)
    : KQ_Common_QssDialog(parent)
    , m_text(text)
    , m_newVersionPrefix(tr("发现最新版本："))
{
    setObjectName(QStringLiteral("KQ_Setting_WAboutVersion"));
    setStyleSheet(readTextFile(QStringLiteral(":qss/waboutversion.qss")));
    initUi();
}

KQ_Setting_WAboutVersion::~KQ_Setting_WAboutVersion() = default;

void KQ_Setting_WAboutVersion::initUi()
{
    setWindowTitle(tr("关于我们"));
    QString appName;
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        appName = setting->getAppName();

    m_closeBtn = new QPushButton(this);
    m_closeBtn->setObjectName(QStringLiteral("m_closeBtn"));
    m_updateBtn = new QPushButton(tr("立即更新"), this);
    m_updateBtn->setObjectName(QStringLiteral("m_updateBtn"));
    m_title = new QLabel(tr("关于我们"), this);
    m_title->setObjectName(QStringLiteral("m_title"));
    m_logoLabel = new QLabel(this);
    m_logoLabel->setObjectName(QStringLiteral("m_logoLabel"));
    m_logoLabel->setPixmap(aboutLogoPixmap());
    m_currentVersionLabel = new QLabel(tr("当前版本： ") + shownClientVersion(), this);
    m_currentVersionLabel->setObjectName(QStringLiteral("m_currentVersionLabel"));
    m_nameLabel = new QLabel(tr("%1").arg(appName), this);
    m_nameLabel->setObjectName(QStringLiteral("m_nameLabel"));
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setContentsMargins(40, 0, 0, 0);
    m_nameLabel->hide();
    m_newVersionLabel = new QLabel(m_newVersionPrefix, this);
    m_newVersionLabel->setObjectName(QStringLiteral("m_newVersionLabel"));
    m_newVersionLabel->setTextFormat(Qt::PlainText);
    m_copyrightLabel = new QLabel(copyrightLabelText(), this);
    m_copyrightLabel->setObjectName(QStringLiteral("m_copyrightLabel"));
    m_copyrightLabel->setTextFormat(Qt::RichText);
    m_copyrightLabel->setWordWrap(true);
    m_copyrightLabel->setAlignment(Qt::AlignHCenter);

    auto* topRow = new QHBoxLayout;
    topRow->setContentsMargins(0, 4, 4, 0);
    topRow->addStretch(1);
    topRow->addWidget(m_closeBtn);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(30, 0, 30, 0);
    content->setSpacing(0);
    content->addLayout(centredRow(m_logoLabel));
    content->addSpacing(20);
    content->addLayout(centredRow(m_nameLabel));
    content->addSpacing(10);
    content->addLayout(centredRow(m_currentVersionLabel));
    content->addSpacing(10);
    content->addLayout(centredRow(m_newVersionLabel));
    content->addSpacing(20);
    content->addWidget(m_updateBtn, 0, Qt::AlignHCenter);
    content->addSpacing(20);
    content->addWidget(m_copyrightLabel);
    content->addStretch(1);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 5, 20, 0);
    body->setSpacing(0);
    body->addWidget(m_title);
    body->addSpacing(38);
    body->addLayout(content);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(0);
    main->addLayout(topRow);
    main->addLayout(body);

    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_updateBtn, &QPushButton::clicked, this, &KQ_Setting_WAboutVersion::slotUpdateVersion);
    connect(m_copyrightLabel, &QLabel::linkActivated, this, &KQ_Setting_WAboutVersion::openCopyrightUrl);
}

void KQ_Setting_WAboutVersion::setVersion(const QString& version)
{
    m_newVersionLabel->setText(m_newVersionPrefix + QLatin1Char(' ') + cutVersionText(version));
}

void KQ_Setting_WAboutVersion::slotUpdateVersion()
{
    emit sigUpgrade();
    accept();
}

void KQ_Setting_WAboutVersion::openCopyrightUrl(QString url)
{
    openCopyrightLink(url, this);
}

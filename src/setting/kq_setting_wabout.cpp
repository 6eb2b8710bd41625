#include "kq_setting_wabout.h"

#include "kq_common_functions.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Setting_WAbout::KQ_Setting_WAbout(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WAbout"));
    setStyleSheet(readTextFile(QStringLiteral(":qss/wabout.qss")));
    initUi();
    // Possible only after initUi has created the label. A hidden label takes no height, but the
    // spacers of 30 and 10 around it stay, so the logo and the version lie 40 px apart.
    m_nameLabel->hide();
}

KQ_Setting_WAbout::~KQ_Setting_WAbout() = default;

void KQ_Setting_WAbout::initUi()
{
    setWindowTitle(tr("关于我们"));
    QString appName;
    // Without an existing settings model the name stays empty and the dialog is still built.
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        appName = setting->getAppName();

    m_closeBtn = newButton(this, "m_closeBtn");
    m_title = newLabel(this, "m_title", tr("关于我们"));
    m_logoLabel = newLogoLabel(this);
    m_nameLabel = newLabel(this, "m_nameLabel", tr("%1 Client").arg(appName));
    // Plain text, so that a name containing markup characters is shown literally.
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_currentVersionLabel = newLabel(this, "m_currentVersionLabel", tr("版本： ") + shownClientVersion());
    m_copyrightLabel = newCopyrightLabel(this);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(20, 0, 0, 0);
    titleRow->setSpacing(0);
    titleRow->addWidget(m_title);

    auto* centre = new QVBoxLayout;
    centre->setContentsMargins(0, 0, 0, 0);
    centre->setSpacing(0);
    centre->addWidget(m_logoLabel, 0, Qt::AlignHCenter);
    centre->addSpacing(30);
    centre->addWidget(m_nameLabel, 0, Qt::AlignHCenter);
    centre->addSpacing(10);
    centre->addWidget(m_currentVersionLabel, 0, Qt::AlignHCenter);

    auto* copyrightRow = new QHBoxLayout;
    copyrightRow->setContentsMargins(50, 0, 50, 0);
    copyrightRow->addWidget(m_copyrightLabel);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(0);
    main->addLayout(closeButtonRow(m_closeBtn));
    main->addLayout(titleRow);
    main->addSpacing(38);
    main->addLayout(centre);
    main->addSpacing(40);
    main->addLayout(copyrightRow);
    main->addStretch(1);

    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    // linkActivated passes the target of the clicked link, which goes on unchanged to
    // openCopyrightLink.
    connect(m_copyrightLabel, &QLabel::linkActivated, this, &KQ_Setting_WAbout::openCopyrightUrl);
}

void KQ_Setting_WAbout::openCopyrightUrl(QString url)
{
    openCopyrightLink(url, this);
}

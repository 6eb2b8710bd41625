/*
 * Builds the about dialog that also offers an upgrade. initUi creates and arranges the widgets
 * once; the number of the new version comes later through setVersion, and until then its label
 * shows only the prefix. The update button raises sigUpgrade and ends the dialog as accepted,
 * while the close button just closes it.
 */
#include "kq_setting_waboutversion.h"

#include "kq_common_functions.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Equal stretches on both sides keep the widget in the middle at its own width. The row has no
// parent until addLayout takes it over.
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
    // m_newVersionPrefix has to be set by now, since initUi uses it as the first text of the new
    // version label.
    initUi();
}

KQ_Setting_WAboutVersion::~KQ_Setting_WAboutVersion() = default;

void KQ_Setting_WAboutVersion::initUi()
{
    setWindowTitle(tr("关于我们"));
    QString appName;
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        appName = setting->getAppName();

    m_closeBtn = newButton(this, "m_closeBtn");
    m_updateBtn = newButton(this, "m_updateBtn", tr("立即更新"));
    m_title = newLabel(this, "m_title", tr("关于我们"));
    m_logoLabel = newLogoLabel(this);
    m_currentVersionLabel = newLabel(this, "m_currentVersionLabel", tr("当前版本： ") + shownClientVersion());
    m_nameLabel = newLabel(this, "m_nameLabel", tr("%1").arg(appName));
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setContentsMargins(40, 0, 0, 0);
    // Hidden explicitly, the label stays hidden when the dialog is shown. The spacers of 20 and 10
    // around its row remain, leaving 30 px between logo and version.
    m_nameLabel->hide();
    m_newVersionLabel = newLabel(this, "m_newVersionLabel", m_newVersionPrefix);
    m_newVersionLabel->setTextFormat(Qt::PlainText);
    m_copyrightLabel = newCopyrightLabel(this);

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
    main->addLayout(closeButtonRow(m_closeBtn));
    main->addLayout(body);

    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_updateBtn, &QPushButton::clicked, this, &KQ_Setting_WAboutVersion::slotUpdateVersion);
    connect(m_copyrightLabel, &QLabel::linkActivated, this, &KQ_Setting_WAboutVersion::openCopyrightUrl);
}

void KQ_Setting_WAboutVersion::setVersion(const QString& version)
{
    // The text is built from the prefix each time, so a second call replaces the version shown
    // before instead of adding to it.
    m_newVersionLabel->setText(m_newVersionPrefix + QLatin1Char(' ') + cutVersionText(version));
}

void KQ_Setting_WAboutVersion::slotUpdateVersion()
{
    // Directly connected receivers run before the dialog is accepted. A caller waiting in exec
    // gets Accepted this way, and Rejected after the close button.
    emit sigUpgrade();
    accept();
}

void KQ_Setting_WAboutVersion::openCopyrightUrl(QString url)
{
    openCopyrightLink(url, this);
}

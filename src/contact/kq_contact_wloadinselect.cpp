/*
 * Lets the user choose a CSV file for import, or save a template of such a file to fill in. The
 * three working buttons share slotButtonClicked, which acts by sender. Browsing puts a path in the
 * read-only field, and confirming passes that path on with sigLoadinFile once the dialog has
 * closed. Browsing and saving the template both remember the folder used, so that the next file
 * dialog can start there.
 */
#include "kq_contact_wloadinselect.h"

#include "kq_common_filedialog.h"
#include "kq_common_functions.h"
#include "kq_common_wtitlebar.h"
#include "kq_contact_csvtemplate.h"
#include "kq_contact_filedialogs.h"
#include "kq_model_uisetting.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Contact_WLoadinSelect::KQ_Contact_WLoadinSelect(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Contact_WLoadinSelect"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_contact_wloadinselect.qss")));
    initUi();
    // Needs the widgets from initUi, as it sets their texts and measures the template button.
    retranslateUi();
    connect(m_titlebar, &KQ_Common_WTitleBar::sigClose, this, &QDialog::reject);
    connect(m_certainBtn, &QPushButton::clicked, this, &KQ_Contact_WLoadinSelect::slotButtonClicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_selectBtn, &QPushButton::clicked, this, &KQ_Contact_WLoadinSelect::slotButtonClicked);
    connect(m_downloadBtn, &QPushButton::clicked, this, &KQ_Contact_WLoadinSelect::slotButtonClicked);
}

KQ_Contact_WLoadinSelect::~KQ_Contact_WLoadinSelect() = default;

void KQ_Contact_WLoadinSelect::initUi()
{
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_titlebar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::CloseButton, KQ_Common_WTitleBar::OnLightSurface);
    m_titlebar->setObjectName(QStringLiteral("m_titlebar"));
    m_titleLab = new QLabel(this);
    m_titleLab->setObjectName(QStringLiteral("m_titleLab"));
    m_titleLab->setWordWrap(true);
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("m_lineEdit"));
    // Read-only, so browsing is the one way for the user to fill in a path.
    m_lineEdit->setReadOnly(true);
    m_selectBtn = button("m_selectBtn");
    m_downloadBtn = button("m_downloadBtn");
    // The button's font is changed in a copy and set again. Underlined and flat, the button looks
    // like a link.
    QFont underlined = m_downloadBtn->font();
    underlined.setUnderline(true);
    m_downloadBtn->setFont(underlined);
    m_downloadBtn->setFlat(true);
    m_lineLab = new QLabel(this);
    m_lineLab->setObjectName(QStringLiteral("m_lineLab"));
    m_certainBtn = button("m_certainBtn");
    m_cancelBtn = button("m_cancelBtn");

    auto* pathRow = new QHBoxLayout;
    pathRow->setSpacing(8);
    pathRow->addWidget(m_lineEdit, 1);
    pathRow->addWidget(m_selectBtn);
    auto* downloadRow = new QHBoxLayout;
    downloadRow->addWidget(m_downloadBtn);
    downloadRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(4);
    buttonRow->addStretch();
    buttonRow->addWidget(m_certainBtn);
    buttonRow->addWidget(m_cancelBtn);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 0, 20, 10);
    body->setSpacing(10);
    body->addWidget(m_titleLab);
    body->addLayout(pathRow);
    body->addLayout(downloadRow);
    body->addWidget(m_lineLab);
    body->addLayout(buttonRow);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->addWidget(m_titlebar);
    outer->addLayout(body);
}

void KQ_Contact_WLoadinSelect::retranslateUi()
{
    setWindowTitle(tr("导入联系人"));
    m_titleLab->setText(tr("请选择待导入的文件（*.csv）"));
    m_selectBtn->setText(tr("浏览"));
    m_downloadBtn->setText(tr("下载导入模板"));
    // The width follows the translated text, so it has to be set again whenever the text changes:
    // a text 72 pixels wide gives a button of 92. The font measured is the underlined one from
    // initUi.
    m_downloadBtn->setFixedWidth(QFontMetrics(m_downloadBtn->font()).horizontalAdvance(m_downloadBtn->text()) + 20);
    m_certainBtn->setText(tr("确定"));
    m_cancelBtn->setText(tr("取消"));
}

// Works only when called through a signal, as sender() is null otherwise and no branch would
// match.
void KQ_Contact_WLoadinSelect::slotButtonClicked()
{
    QObject* button = sender();
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    if (button == m_certainBtn) {
        const QString path = m_lineEdit->text();
        // Without a path the dialog stays open after the tip, so the user can still browse.
        if (path.isEmpty()) {
            showTipsDialog(settingBorderWidth(), tr("请选择待导入文件"));
            return;
        }
        // The path is a local copy, so the receiver can start the import with this dialog already
        // out of the way.
        close();
        emit sigLoadinFile(path);
    } else if (button == m_selectBtn) {
        // The folder used last, else the user's home (not the program's folder the client runs in).
        const QString path =
            KQ_Contact_FileDialogs::openFileName(this, tr("导入文件"), KQ_Common_FileDialog::startFolder(), QStringLiteral("*.csv"));
        // An empty path is shown too and clears an earlier choice; the remembered folder changes
        // only for a path that is not empty.
        m_lineEdit->setText(path);
        if (!path.isEmpty() && setting)
            setting->setLastOpenPath(QFileInfo(path).absolutePath());
    } else if (button == m_downloadBtn) {
        downloadTemplate();
    }
}

// Asks for a target, remembers its folder and has the template copied there.
void KQ_Contact_WLoadinSelect::downloadTemplate()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // Where the user can write: the folder used last, else the user's home.
    const QString name = QDir::toNativeSeparators(KQ_Common_FileDialog::startFolder() + QStringLiteral("/contacts_template"));
    const QString target = KQ_Contact_FileDialogs::saveFileName(this, tr("下载导入模板"), name, QStringLiteral("*.csv"));
    // An empty name means that no target was chosen: nothing is copied and the remembered folder
    // stays.
    if (target.isEmpty())
        return;
    if (setting)
        setting->setLastOpenPath(QFileInfo(target).absolutePath());
    KQ_Contact_CsvTemplate::copyTo(target, "KQ_Contact_WLoadinSelect::slotButtonClicked");
}

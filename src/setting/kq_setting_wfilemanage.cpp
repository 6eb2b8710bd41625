/*
 * Builds a settings page of three folder rows, each under its own caption, and fills in their
 * paths once, at construction. Separators, captions and rows sit in arrays of the same order, so
 * index i stands for one group in the layout loop. The first path comes from the shared setting
 * object, the other two from the application's data directory. Each row opens its own folder; the
 * page handles no clicks itself.
 */
#include "kq_setting_wfilemanage.h"

#include "kq_common_filesystem.h"
#include "kq_common_functions.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"
#include "kq_setting_wfilepathmanage.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The type property lets a style sheet rule match a group of labels that have no object names.
QLabel* fileTypedLabel(QWidget* parent, const char* type, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setProperty("type", QLatin1String(type));
    return label;
}

KQ_Setting_WFilePathManage* newPathRow(QWidget* parent, const char* objectName)
{
    auto* row = new KQ_Setting_WFilePathManage(parent);
    // Replaces the name that the row's constructor gave itself, so that the three rows can be told
    // apart.
    row->setObjectName(QLatin1String(objectName));
    return row;
}

} // namespace

KQ_Setting_WFileManage::KQ_Setting_WFileManage(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WFileManage"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/wfilemanage.qss")));

    m_titlefilePath = newLabel(this, "m_titlefilePath");
    QLabel* splits[3] = {fileTypedLabel(this, "split"), fileTypedLabel(this, "split"), fileTypedLabel(this, "split")};
    QLabel* captions[3] = {fileTypedLabel(this, "title"), fileTypedLabel(this, "title"), fileTypedLabel(this, "title")};
    m_transferSavePath = newPathRow(this, "m_transferSavePath");
    m_aduioSavePath = newPathRow(this, "m_aduioSavePath");
    m_dataSavePath = newPathRow(this, "m_dataSavePath");
    KQ_Setting_WFilePathManage* rows[3] = {m_transferSavePath, m_aduioSavePath, m_dataSavePath};

    // The first separator has a row of its own with side margins of 10, while the others lie in
    // the groups column and take its 20.
    auto* firstSplit = new QHBoxLayout;
    firstSplit->setContentsMargins(10, 0, 10, 0);
    firstSplit->addWidget(splits[0]);
    auto* groups = new QVBoxLayout;
    groups->setContentsMargins(20, 0, 20, 0);
    groups->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            groups->addWidget(splits[i]);
        auto* group = new QVBoxLayout;
        group->setContentsMargins(20, 20, 28, 20);
        group->setSpacing(0);
        group->addWidget(captions[i]);
        group->addWidget(rows[i]);
        groups->addLayout(group);
    }
    groups->addStretch(1);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(m_titlefilePath);
    main->addLayout(firstSplit);
    main->addLayout(groups);

    // With no setting object the path stays empty, and the row's open button then does nothing.
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        m_transferSavePath->setPath(QDir::toNativeSeparators(setting->getFileSavePath()));

    m_titlefilePath->setText(tr("文件路径"));
    captions[0]->setText(tr("接收文件存放路径："));
    captions[1]->setText(tr("音频文件存放路径："));
    captions[2]->setText(tr("数据文件存放路径：(保存您联系人头像等内容)"));

    const QString data = getAppDataDirPath();
    m_aduioSavePath->setPath(QDir::toNativeSeparators(data + QStringLiteral("/ring")));
    // The data files (the accounts' folders with their avatars, the pictures, clips and cards that
    // arrived) lie in the data directory itself; no "files" folder is ever written.
    m_dataSavePath->setPath(QDir::toNativeSeparators(data));
    // Hides the browse buttons, so a click on this page cannot change where received files go.
    for (KQ_Setting_WFilePathManage* row : rows)
        row->setOpenOnly(true);
}

KQ_Setting_WFileManage::~KQ_Setting_WFileManage() = default;

void KQ_Setting_WFileManage::slotSaveFilePath()
{
}

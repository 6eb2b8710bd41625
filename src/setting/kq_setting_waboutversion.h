#pragma once

#include "kq_common_qssdialog.h"

#include <QString>

class QLabel;
class QPushButton;

// "关于我们" once an upgrade is known: the current and the new version and "立即更新", which
// raises sigUpgrade (the download dialog opens) and accepts.
class KQ_Setting_WAboutVersion : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_Setting_WAboutVersion(QString text, QWidget* parent = nullptr);
    ~KQ_Setting_WAboutVersion() override;

    // The new version, cut to its short form, after "发现最新版本：".
    void setVersion(const QString& version);

signals:
    void sigUpgrade();

public slots:
    void slotUpdateVersion();
    void openCopyrightUrl(QString url);

private:
    void initUi();

    QString m_text;
    QString m_newVersionPrefix;
    QPushButton* m_closeBtn;
    QPushButton* m_updateBtn;
    QLabel* m_title;
    QLabel* m_logoLabel;
    QLabel* m_currentVersionLabel;
    QLabel* m_nameLabel;
    QLabel* m_newVersionLabel;
    QLabel* m_copyrightLabel;
};

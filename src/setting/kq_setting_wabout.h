#pragma once

#include "kq_common_qssdialog.h"

class QLabel;
class QPushButton;

// "关于我们": logo, version and the copyright line with its link to the terms.
class KQ_Setting_WAbout : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_Setting_WAbout(QWidget* parent = nullptr);
    ~KQ_Setting_WAbout() override;

public slots:
    void openCopyrightUrl(QString url);

private:
    void initUi();

    QPushButton* m_closeBtn;
    QLabel* m_title;
    QLabel* m_logoLabel;
    QLabel* m_nameLabel;
    QLabel* m_currentVersionLabel;
    QLabel* m_copyrightLabel;
};

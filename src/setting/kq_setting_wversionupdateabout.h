#pragma once

#include "kq_common_qssdialog.h"

class QLabel;
class QPushButton;
class QTextBrowser;

// The release notes of an update ("无更新说明" when there are none).
class KQ_Setting_WVersionUpdateAbout : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_Setting_WVersionUpdateAbout(QWidget* parent = nullptr);
    ~KQ_Setting_WVersionUpdateAbout() override;

    // A non-empty text replaces the content (rich text is recognised); an empty one keeps it.
    void setNotes(const QString& notes);

private:
    void initUi();

    QLabel* m_title;
    QPushButton* m_closeBtn;
    QTextBrowser* m_tips;
    QLabel* m_spilit;
    QPushButton* m_closeBtn2;
};

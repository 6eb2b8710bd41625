#pragma once

#include "kq_common_qssdialog.h"

class QLabel;
class QPushButton;

// The small modal message box of the conference windows: an information picture, one wrapping
// text, a close and an OK button. It asks nothing: both buttons only close it (exec() gives 0).
class KQ_Meeting_wPrompt : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_Meeting_wPrompt(QWidget* parent = nullptr);
    ~KQ_Meeting_wPrompt() override;

    void setText(QString text);

public slots:
    void slotClose();

private:
    QPushButton* m_close;
    QLabel* m_image;
    QLabel* m_promptInfo;
    QLabel* m_Segmentation;
    QPushButton* m_ok;
};

#pragma once

#include "kq_common_qssdialog.h"

class QLineEdit;
class QPushButton;

// Asks for the name under which a conference form is kept as a template. "保存" accepts a
// non-empty name as typed (64 characters at most); the host reads templetName() afterwards.
class KQ_Meeting_wSaveTemplet : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_Meeting_wSaveTemplet(QWidget* parent = nullptr);
    ~KQ_Meeting_wSaveTemplet() override;

    QString templetName() const;
    // The frame's shadow around the panel (the frame picture's 20 px).
    static constexpr int ShadowWidth = 20;

public slots:
    void slotOk();
    void slotClose();

private:
    QString m_templetName;
    QPushButton* m_close;
    QLineEdit* m_nameEdit;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

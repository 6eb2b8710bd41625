#pragma once

#include "kq_setting_wpersonalbase.h"
#include "xs_base.h"

class QLabel;
class QLineEdit;

// The personal page of the operator edition: the account, the display name (double-click to
// change it; published through the presence service), the signature of at most 60 characters
// and the avatar.
class KQ_Setting_WRcsPersonal : public KQ_Setting_WPersonalBase
{
    Q_OBJECT
public:
    explicit KQ_Setting_WRcsPersonal(QWidget* parent = nullptr);
    ~KQ_Setting_WRcsPersonal() override;

    QLabel* nameLabel() const;
    QLineEdit* nameEdit() const;
    QLabel* failureMark() const;

public slots:
    void slotSignatureEdit();
    void slotUpdateName();
    void slotUpdateMyInfoRst(ZELQ_ULONG field, ZELQ_ULONG result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setNameType(const char* type);

    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QLabel* m_setNameFail = nullptr;
};

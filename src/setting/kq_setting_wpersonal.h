#pragma once

#include "kq_setting_wpersonalbase.h"

// The personal page of the enterprise edition: the own contact record as a read-only card, the
// signature and the avatar.
class KQ_Setting_WPersonal : public KQ_Setting_WPersonalBase
{
    Q_OBJECT
public:
    explicit KQ_Setting_WPersonal(QWidget* parent = nullptr);
    ~KQ_Setting_WPersonal() override;

    // The shown gender: "男" for "male" or "男", "女" for any other non-empty value.
    static QString genderText(const QString& gender);
};

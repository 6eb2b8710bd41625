#pragma once

#include "kq_common_qsswidget.h"

class KQ_Common_WTitleBar;
class QLabel;

// The title row of the browse picker: "企业通讯录" and the minimise and close buttons.
class KQ_EtpContact_WTitleWidget : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_WTitleWidget(QWidget* parent = nullptr);
    ~KQ_EtpContact_WTitleWidget() override;

    void setTitle(const QString& title);
    QString title() const;

signals:
    void sigShowMin();
    void sigClose();

private:
    QLabel* m_titleLabel;
    KQ_Common_WTitleBar* m_topBar;
};

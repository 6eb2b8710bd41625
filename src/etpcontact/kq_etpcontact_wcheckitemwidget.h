#pragma once

#include "kq_common_qsswidget.h"

#include <QModelIndex>
#include <QString>

class QHBoxLayout;
class QLabel;

// The band the member table lays over its rows to say something about the last search: the
// link "点击继续搜索企业通讯录" after a local listing, or a no-result text.
class KQ_EtpContact_WCheckItemWidget : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_WCheckItemWidget(QWidget* parent = nullptr);
    ~KQ_EtpContact_WCheckItemWidget() override;

    // The no-result text.
    void setText(QString text);
    QString text() const;
    // Shows the link (true) or the no-result text (false).
    void showLink(bool link);
    bool isLinkShown() const;

signals:
    void sigCheckNumber(QString number, bool checked = false);
    void sigDelete(QString number);
    void sigLinkActivated(QString link);

public slots:
    void slotCheckButton();
    void slotDeleteButton();
    void slotLinkActivated(QString link);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_form;
    QModelIndex m_index;
    QString m_number;
    QHBoxLayout* m_layout;
    QLabel* m_linkLabel;
    QLabel* m_noResultLabel;
};

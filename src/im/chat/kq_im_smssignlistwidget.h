#pragma once

#include <QListWidget>
#include <QStringList>

// The drop-down list of saved SMS signatures under the input tool bar's signature field; a pick
// fills the field and hides the list.
class KQ_IM_SmsSignListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_SmsSignListWidget(QWidget* parent = nullptr);
    ~KQ_IM_SmsSignListWidget() override;

    // One row per signature, in order; 178 px wide, 20 px a row (+10) up to four rows, 90 above.
    void setSignatureList(QStringList list);

signals:
    void sigSelectSignText(QString text);

public slots:
    void slotSelectText(QString text);
};

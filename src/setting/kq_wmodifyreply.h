#pragma once

#include "kq_common_qssdialog.h"

#include <QString>

class QLabel;
class QPushButton;
class QTextEdit;

// The small modal editor of one automatic reply: adding a new entry or changing the selected one.
// The text is kept to 200 characters while it is typed; OK hands it over (an empty text too).
class KQ_WModifyReply : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    KQ_WModifyReply(bool add, QWidget* parent = nullptr);
    ~KQ_WModifyReply() override;

    void setReplyText(QString text);

signals:
    void siggetEditedReply(QString text);

public slots:
    void slotReject();
    void slotAccept();
    void slotSumCharacters();

private:
    bool m_add;
    QLabel* m_headLine;
    QLabel* m_contentTitle;
    QTextEdit* m_replyEditer;
    QPushButton* m_sureBtn;
    QPushButton* m_cancleBtn;
};

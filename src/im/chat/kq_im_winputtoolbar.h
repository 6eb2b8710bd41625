#pragma once

#include "kq_common_qsswidget.h"

#include <QPoint>

// The tool bar above the message input (font, emoticons, fast replies, history; the SMS signature
// in SMS mode). Its buttons come with its own Part; until then it keeps the states the chat window
// sets.
class KQ_IM_WInputToolBar : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WInputToolBar(QWidget* parent = nullptr);
    ~KQ_IM_WInputToolBar() override;

    // The signature field is offered in SMS mode only.
    void setSignatureEditMode(bool on);
    bool signatureEditMode() const { return m_signatureEditMode; }
    QString signatureText() const;
    void closeFontPanel();
    void updateExpressionButton();
    void setFlags(bool viewAboveMinimum, bool inputAboveMinimum);

signals:
    void sigDoAction(int action, QPoint anchor);
    void sigOpenFontWidget();
    void sigMoveToPosY(int y);

private:
    bool m_signatureEditMode = false;
};

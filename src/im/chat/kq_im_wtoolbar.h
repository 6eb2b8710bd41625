#pragma once

#include "kq_common_qsswidget.h"

#include <QPoint>
#include <QUrl>

// The chat tool bar under the title bar (calls, video, sharing, SMS, files, inviting members). Its
// buttons come with the tool bar's own Part; until then it keeps the states the chat window sets.
class KQ_IM_WToolBar : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WToolBar(QWidget* parent = nullptr);
    ~KQ_IM_WToolBar() override;

    // Every button off (a multi-party chat before the user is known to chair its call).
    void disableAll();
    // The invite button ("m_addButton") hidden during a call, shown again after it.
    void hideExtraButton();
    void showExtraButton();
    bool isExtraButtonShown() const { return m_extraButtonShown; }
    // The IM and SMS buttons follow the window mode.
    void updateModeButtons();
    void updateButtonsForChatKind();
    // The send-file dialog of the send-file button.
    void chooseFileToSend();

signals:
    void sigDoAction(int action, QPoint anchor);
    void sigMaxOrNormal();
    void sigSendFile(QUrl file);

public slots:
    void slotCallStateChanged();

private:
    bool m_extraButtonShown = true;
};

#pragma once

#include "kq_model_immsgabstractdata.h"

// A voice clip (item type 12). The voice object's transfer signals leave as the row's signals.
class KQ_Model_ImMsgVoiceItemData : public KQ_Model_ImMsgAbstractData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImMsgVoiceItemData(QObject* parent = nullptr);
    ~KQ_Model_ImMsgVoiceItemData() override;

    // An empty record without a voice message.
    XS_ImVoiceInfo voiceInfo() const;
    // Fetches the clip (1 = failure); 1 without a voice message.
    virtual int acceptVoice(const QString& savePath);

signals:
    void sigVoiceSendOK();
    void sigVoiceSendFailed();
    void sigVoiceReceiveOK();
    void sigVoiceReceiveFailed();

private:
    XS_ImVoiceSP voice() const;
};

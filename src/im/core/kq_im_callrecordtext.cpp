#include "kq_im_callrecordtext.h"

#include "xs_imcallresult.h"

QString KQ_IM_CallRecordText::duration(uint seconds)
{
    const auto two = [](uint n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return two(seconds / 3600) + QLatin1Char(':') + two(seconds % 3600 / 60) + QLatin1Char(':') + two(seconds % 60);
}

QString KQ_IM_CallRecordText::outcome(int result, uint seconds)
{
    switch (result) {
    case EN_IM_CALL_MISSED: return tr("未接来电");
    case EN_IM_CALL_REFUSED: return tr("已拒接");
    case EN_IM_CALL_UNANSWERED: return tr("对方未接听");
    case EN_IM_CALL_CANCELLED: return tr("已取消");
    default: return duration(seconds);
    }
}

QString KQ_IM_CallRecordText::iconPath(bool outgoing, bool video, int result)
{
    if (result == EN_IM_CALL_MISSED)
        return video ? QStringLiteral(":/image/history/global-rightkey-videocall-missed.png")
                     : QStringLiteral(":/image/history/g-messages-sms-endcall.png");
    return outgoing ? QStringLiteral(":/image/im/g-im-voice-call-exhaled.png") : QStringLiteral(":/image/im/g-im-voice-call-incoming.png");
}

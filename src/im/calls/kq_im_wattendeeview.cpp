#include "kq_im_wattendeeview.h"

#include "kq_im_controlstate.h"
#include "xs_im.h"

KQ_IM_WAttendeeView::KQ_IM_WAttendeeView(QSharedPointer<KQ_IM_ControlState> state, QWidget* window)
    : KQ_Common_QssWidget(window)
    , m_state(state)
{
    setObjectName(QStringLiteral("KQ_IM_WAttendeeView"));
}

KQ_IM_WAttendeeView::~KQ_IM_WAttendeeView() = default;

KQ_IM_WAttendeeView* KQ_IM_WAttendeeView::create(QSharedPointer<KQ_IM_ControlState> state, QWidget* window)
{
    auto* view = new KQ_IM_WAttendeeView(state, window);
    if (window)
        connect(view, SIGNAL(sigIsChairman(bool)), window, SLOT(slotIsChairman(bool)));
    return view;
}

void KQ_IM_WAttendeeView::setMembers(QList<KQ_Model_EtpContactData>& picked)
{
    const XS_ImServiceSP im = XS_ImFactory::getService();
    const XS_ImUnifiedChatSP chat = im && m_state ? im->getUnifiedChat(m_state->id) : XS_ImUnifiedChatSP();
    const QStringList members = chat ? chat->getMembers() : QStringList();
    if (members.isEmpty())
        return;
    for (int i = picked.size() - 1; i >= 0; --i) {
        const KQ_Model_EtpContactData& entry = picked.at(i);
        if (!entry.checked || members.contains(entry.chosenNumber))
            picked.removeAt(i);
    }
}

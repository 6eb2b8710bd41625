#include "kq_im_customaction.h"

#include "kq_im_wcustomaction.h"

KQ_IM_CustomAction::KQ_IM_CustomAction(QString text, int type, QObject* parent)
    : QWidgetAction(parent)
    , m_type(type)
    , m_text(std::move(text))
{
    m_rowWidget = new KQ_IM_WCustomAction(m_text, type, nullptr);
    setDefaultWidget(m_rowWidget);
    if (type == KQ_IM_WCustomAction::Add) {
        connect(m_rowWidget, &KQ_IM_WCustomAction::sigAddAction, this, &KQ_IM_CustomAction::sigAddAction);
    } else {
        setText(m_text);
        if (type == KQ_IM_WCustomAction::Own)
            connect(m_rowWidget, &KQ_IM_WCustomAction::sigDeleteAction, this, &KQ_IM_CustomAction::sigDeleteAction);
    }
}

KQ_IM_CustomAction::KQ_IM_CustomAction(int type, QObject* parent)
    : KQ_IM_CustomAction(QString(), type, parent)
{
}

// The default widget goes with the action (QWidgetAction deletes it).
KQ_IM_CustomAction::~KQ_IM_CustomAction() = default;

/*
 * Stores a menu entry's full text beside the shown one. The full text is stored first, because
 * elideText compares the cut text with it to decide on the tool tip.
 */
#include "kq_common_action.h"

#include "kq_common_menu.h"

KQ_Common_Action::KQ_Common_Action(QObject* parent)
    : QAction(parent)
{
}

KQ_Common_Action::KQ_Common_Action(QString text, QObject* parent, int pixelSize, int width)
    : QAction(text, parent)
    , m_fullText(text)
{
    // Qualified, because the class's own setText would cut at its fixed size instead.
    QAction::setText(elideText(text, pixelSize, width));
}

void KQ_Common_Action::setText(QString text)
{
    m_fullText = text;
    QAction::setText(elideText(text, 14, 120));
}

void KQ_Common_Action::setWholeText(QString text)
{
    m_fullText = text;
    QAction::setText(text);
    setToolTip(QString());
}

QString KQ_Common_Action::elideText(QString text, int pixelSize, int width)
{
    const QString elided = elideMenuText(text, pixelSize, width);
    if (elided != m_fullText)
        setToolTip(m_fullText);
    return elided;
}

QString KQ_Common_Action::fullText()
{
    return m_fullText;
}

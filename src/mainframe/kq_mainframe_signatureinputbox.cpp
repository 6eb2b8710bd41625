/*
 * Switches a line edit between an elided display and the full text, which is kept apart in
 * m_fullText. Focus in arms the next click, that click loads and selects the full text, and focus
 * out takes over what was typed and elides again.
 */
#include "kq_mainframe_signatureinputbox.h"

#include "kq_common_functions.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QResizeEvent>

KQ_Mainframe_SignatureInputBox::KQ_Mainframe_SignatureInputBox(QWidget* parent)
    : KQ_COMMON_LineEdit(parent)
{
    setObjectName(QStringLiteral("KQ_Mainframe_SignatureInputBox"));
    setContentsMargins(0, 0, 1, 0);
}

KQ_Mainframe_SignatureInputBox::~KQ_Mainframe_SignatureInputBox() = default;

void KQ_Mainframe_SignatureInputBox::setFullText(const QString& text)
{
    m_fullText = text;
    showElided();
}

QString KQ_Mainframe_SignatureInputBox::fullText() const
{
    return m_fullText;
}

void KQ_Mainframe_SignatureInputBox::showElided()
{
    // A box 200 px wide elides the text to 193 px.
    m_elidedShown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, width() - 7);
    setText(m_elidedShown);
    // setText leaves the cursor at the end; moving it back keeps the start of the text in view.
    setCursorPosition(0);
    // The signature may come from another device: never let the tool tip read it as rich text.
    setToolTip(m_fullText.isEmpty() ? QString() : QStringLiteral("<p>") + htmlEscape(m_fullText) + QStringLiteral("</p>"));
}

void KQ_Mainframe_SignatureInputBox::focusInEvent(QFocusEvent* event)
{
    setReadOnly(false);
    m_selectOnNextClick = true;
    m_editing = true;
    KQ_COMMON_LineEdit::focusInEvent(event);
}

void KQ_Mainframe_SignatureInputBox::focusOutEvent(QFocusEvent* event)
{
    m_selectOnNextClick = false;
    m_editing = false;
    // Text equal to m_elidedShown was not edited, so m_fullText stays as it is.
    if (text() != m_elidedShown)
        m_fullText = text();
    showElided();
    setReadOnly(true);
    // The base ends the editing (editingFinished) with the full text already in place.
    KQ_COMMON_LineEdit::focusOutEvent(event);
}

void KQ_Mainframe_SignatureInputBox::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    m_editing = true;
    if (!text().isEmpty() && m_selectOnNextClick) {
        setText(m_fullText);
        // Makes a click without typing count as unedited at focus out.
        m_elidedShown = m_fullText;
        selectAll();
        m_selectOnNextClick = false;
        event->accept();
        return;
    }
    KQ_COMMON_LineEdit::mousePressEvent(event);
    setReadOnly(false);
}

void KQ_Mainframe_SignatureInputBox::resizeEvent(QResizeEvent* event)
{
    KQ_COMMON_LineEdit::resizeEvent(event);
    // Eliding during an edit would overwrite what the user is typing.
    if (event->size() != event->oldSize() && !m_editing)
        showElided();
}

#pragma once

#include "kq_common_lineedit.h"

#include <QString>

class QFocusEvent;
class QMouseEvent;
class QResizeEvent;

// The one-line signature field of the personal header: shows the signature elided with the full
// text as tool tip, and the whole text, selected, once the user clicks into it to edit.
class KQ_Mainframe_SignatureInputBox : public KQ_COMMON_LineEdit
{
    Q_OBJECT

public:
    explicit KQ_Mainframe_SignatureInputBox(QWidget* parent = nullptr);
    ~KQ_Mainframe_SignatureInputBox() override;

    // Stores the text and shows it elided.
    void setFullText(const QString& text);
    QString fullText() const;
    // The full text elided to the box's width less 7 px; the full text as tool tip.
    void showElided();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_selectOnNextClick = false;
    bool m_editing = false;
    QString m_fullText;
    // What showElided put in the field: while the field still shows exactly this, the full text
    // stands (a focus that came and went without a click must not cut the signature).
    QString m_elidedShown;
};

#pragma once

#include <QString>

#include "kq_common_qsswidget.h"

// Base of every row widget that a view places on its row (setIndexWidget). The view calls
// refreshItem when the row's data changed; the row reads its item data again and redraws.
class KQ_Common_AbstractItemWidget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_Common_AbstractItemWidget(QWidget* parent = nullptr);
    ~KQ_Common_AbstractItemWidget() override;

    virtual void refreshItem();
    // Select-all of chat and history message rows; the arguments are not read (callers pass 0).
    virtual void selectAllText(int, int, int, int);
    // Appends the row's selected text when a copy spans several rows.
    virtual void appendSelectedText(QString& out);
    // Whether the row holds state its item data cannot give back (a selection, a transfer under
    // way, a clip playing): a list that gives back the widgets of rows far out of view keeps
    // this one while it answers true. False in the base.
    virtual bool keepsState() const;

    // Shows or hides what the row shows only while the pointer is over it (a call button in
    // place of the time, a mark). Called with true when the pointer enters the row and with
    // false once it is elsewhere, also when a menu or window took it away unnoticed: one row of
    // all lists at a time shows them (KQ_Common_RowHover). Nothing in the base.
    virtual void showHoverControls(bool shown);

    // Whether the row shows a message the user sent (message rows set it).
    bool m_isSend = false;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

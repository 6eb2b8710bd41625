#pragma once

#include "kq_common_qsswidget.h"

#include <QMetaObject>
#include <QString>

class KQ_COMMON_LineEdit;
class QHBoxLayout;
class QPushButton;

// The keyword field of the directory picker and of the call-transfer dialog. Typing, the search
// button, Enter and the clear button become one signal carrying the keyword (empty: cleared).
// Mode 0x1 builds the button form (a search button beside the field); otherwise the icon form
// (a magnifier inside the field), which searches while typing when the mode has 0x2.
class KQ_EtpContact_WSearchBar : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_WSearchBar(int mode, QWidget* parent = nullptr);
    ~KQ_EtpContact_WSearchBar() override;

    KQ_COMMON_LineEdit* lineEdit() const { return m_searchEdit; }

signals:
    void sigSearchTextChanged(QString text);

public slots:
    void slotSearchButtonClicked();
    // Searches, and keeps a clear that the same key press causes from emptying the field.
    void slotReturnPressed();
    void slotResetReturnPressed();
    void slotClear();
    void slotDeleteButtonClicked();
    void slotSearchTextChanged(QString text);
    // Switches between searching on the button and searching while typing.
    void slotStructBtnClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initUi();
    // The field never gets narrower than its placeholder needs, in the font it is drawn with.
    void fitPlaceholder();

    int m_mode;
    bool m_returnPressed;
    QHBoxLayout* m_layout;
    QHBoxLayout* m_editLayout;
    KQ_COMMON_LineEdit* m_searchEdit;
    QPushButton* m_searchButton;
    QPushButton* m_deleteButton;
    QMetaObject::Connection m_typingSearch;
};

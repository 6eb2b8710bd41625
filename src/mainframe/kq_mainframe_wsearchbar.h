#pragma once

#include "kq_common_qsswidget.h"

#include <QString>

class QHBoxLayout;
class QKeyEvent;
class QPushButton;
class KQ_COMMON_LineEdit;

// The main window's search bar: one field whose text the search result page searches, a
// dial-pad toggle on its left, a clear button and a magnifier inside its right end. It mirrors
// the dial pad's number and turns a dial-pad call into a chat request, looking the number up
// among the personal contacts first.
class KQ_MainFrame_WSearchBar : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_MainFrame_WSearchBar(QWidget* parent = nullptr);
    ~KQ_MainFrame_WSearchBar() override;

    // Asks the chat module for a chat or call to the dialled number (window mode 1 with the
    // matched contact's account as id, 2 for an unknown number); nothing for an empty number or
    // without the main-frame controller.
    void requestDialCall(const QString& number, const QString& id, int media, int windowMode);
    // The primary number of the first personal contact (group order, then member order) whose
    // service number is the dialled number with one or three leading characters more; empty
    // when none matches.
    static QString matchDialledNumber(const QString& number);

signals:
    void sigSearchValue(QString& text);
    void sigMakeCall(QString number);
    void sigShowDialWidget(bool show);
    void sigTextChanged(QString text);
    void sigKeyPressEvent(QKeyEvent* event);

public slots:
    void slotTextEdited(QString text);
    void slotEditChange(QString text);
    void slotRecvButton();
    void slotDialButtonClicked(int command, QString number);
    void slotClearSearchBar();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void initUi();
    void initConnections();
    void clearField();

    KQ_COMMON_LineEdit* m_mainEdit;
    QPushButton* m_dialButton;
    QPushButton* m_deleteButton;
    QPushButton* m_searchButton;
    QHBoxLayout* m_rowLayout;
    QHBoxLayout* m_fieldLayout;
};

#pragma once

#include "kq_common_qsswidget.h"
#include "xs_contact.h"

class KQ_COMMON_LineEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The row between the picker's member table and its chosen table: "添加" moves the selected
// people into the chosen list, "删除" takes the selected chosen rows out (button form: mode 0x4,
// or mode without 0x1). The edit form (mode 0x1 without 0x4) offers a name and a number field
// for a person who is not in the directory instead.
class KQ_EtpContact_WAddTmpBar : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_WAddTmpBar(int mode, QWidget* parent = nullptr);
    ~KQ_EtpContact_WAddTmpBar() override;

    bool isButtonForm() const;

signals:
    void sigAddContact();
    void sigDelContact();
    void sigAddTmpContact(XS_ContactEabData contactEabData);
    void sigAddTmpContact(int index, XS_ContactEabData contactEabData);

public slots:
    // A typed number becomes a temporary contact; without one the selected people are added.
    void slotAddButtonClicked();

protected:
    virtual void initUi();
    virtual void retranslateUi();
    virtual void initConnections();

private:
    int m_mode;
    QHBoxLayout* m_layout;
    QLabel* m_textLabel;
    QLabel* m_nameLabel;
    KQ_COMMON_LineEdit* m_nameEdit;
    QLabel* m_numberLabel;
    KQ_COMMON_LineEdit* m_numberEdit;
    QWidget* m_spaceWidget;
    QPushButton* m_addButton;
    QPushButton* m_deleteButton;
};

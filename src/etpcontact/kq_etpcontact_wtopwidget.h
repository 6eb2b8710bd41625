#pragma once

#include "kq_common_qsswidget.h"

class KQ_EtpContact_WSearchBar;
class QLabel;
class QPushButton;

// The top of the picker: in the browse layout the department button with the filter text above
// the search bar; in the select layout the title "选择联系人" beside the search bar.
class KQ_EtpContact_WTopWidget : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_WTopWidget(int mode, QWidget* parent = nullptr);
    ~KQ_EtpContact_WTopWidget() override;

    // Sets the title label where there is one.
    void setTitle(const QString& title);
    QString title() const;
    KQ_EtpContact_WSearchBar* searchBar() const { return m_searchBar; }
    QPushButton* structButton() const { return m_structBtn; }
    // The filter text of the browse layout, as shown.
    QString filterText() const;

signals:
    void sigSearchTextChanged(QString text);
    void sigStructBtnClicked();

public slots:
    void slotClearSearchEdit();
    // The list shows that department's people.
    void slotShowDepartment(const QString& name);
    // The list shows a search among all the enterprise's people, or nothing (an empty text).
    void slotShowSearch(const QString& text);

private:
    int m_mode;
    KQ_EtpContact_WSearchBar* m_searchBar;
    QPushButton* m_structBtn;
    QLabel* m_structLab;
    QLabel* m_structShow;
    QLabel* m_titleLabel;
};

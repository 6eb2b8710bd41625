#pragma once

#include "kq_common_qssdialog.h"
#include "kq_model_groupsearchmodel.h"

#include <QString>

class KQ_COMMON_LineEdit;
class KQ_Common_QssWidget;
class KQ_Group_SearchGroupTableView;
class QLabel;
class QMovie;
class QPushButton;
class QWidget;

// The search-and-join dialog: a keyword finds groups by name or number, 40 a page (the next page
// is asked half-way down the list), with a loading animation, a no-result and a time-out line.
// Escape does not close it; Enter searches.
class KQ_Group_WSearchGroupWidget : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_Group_WSearchGroupWidget(QWidget* parent = nullptr);
    ~KQ_Group_WSearchGroupWidget() override;

    KQ_COMMON_LineEdit* searchEdit() const { return m_searchLineEdit; }
    KQ_Group_SearchGroupTableView* table() const { return m_groupTable; }
    QWidget* searchingOverlay() const;
    QLabel* noResultLabel() const { return m_labelNoResult; }
    QLabel* timeoutLabel() const { return m_labelTimeout; }

public slots:
    void slotBtnSearchClicked();
    void slotClickOnBtnClear();
    void slotEditTextChanged(QString text);
    void slotScrollBarIsBottom();
    void slotScrollBarIsHalf();
    void slotGroupSearchRst(GroupSearchState state, int rows);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    virtual void retranslateUi();

private:
    QLabel* m_winTitLab;
    QPushButton* m_minBtn;
    QPushButton* m_closeBtn;
    QPushButton* m_searchBtn;
    KQ_COMMON_LineEdit* m_searchLineEdit;
    QPushButton* m_btnClear;
    QPushButton* m_btnLine;
    QWidget* m_groupTableWidget;
    KQ_Group_SearchGroupTableView* m_groupTable;
    KQ_Common_QssWidget* m_widgetSearching;
    QLabel* m_labelSearching;
    QLabel* m_labelNoResult;
    QLabel* m_labelTimeout;
    QMovie* m_movie;
    KQ_Model_GroupSearchModel* m_model;
    int m_searchState;
    // The keyword of the last search: next pages belong to it, whatever the field holds now.
    QString m_searchedKeyword;
};

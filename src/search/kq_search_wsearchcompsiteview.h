#pragma once

#include "kq_common_wcompsiteview.h"
#include "kq_model_searchmodel.h"

#include <QString>

class KQ_Common_QssWidget;
class KQ_Search_WSearchView;
class QLabel;
class QMovie;
class QTimer;
class QVBoxLayout;

// The drop-down under the main search bar. A text is first searched among the personal contacts
// (answered at once); when nothing matches, the enterprise directory is searched a second later,
// page by page as the list scrolls, with a spinner, a nothing-found line and a time-out line.
// Keys typed in the search bar move through the list and open the current row.
class KQ_Search_WSearchCompsiteView : public KQ_Common_WCompsiteView
{
    Q_OBJECT
public:
    explicit KQ_Search_WSearchCompsiteView(QWidget* parent = nullptr);
    ~KQ_Search_WSearchCompsiteView() override;

    void setView(QWidget* view) override;
    KQ_Search_WSearchView* searchView() const { return m_view; }
    QString searchText() const { return m_searchText; }

    // For tests and the screenshots: the rows and timers the results drive.
    QWidget* searchingOverlay() const;
    QWidget* searchingBottom() const;
    QWidget* noResultRow() const;
    QWidget* timeOutRow() const;
    QWidget* searchEnterpriseRow() const;
    QTimer* enterpriseTimer() const { return m_enterpriseTimer; }
    QTimer* protectTimer() const { return m_protectTimer; }

public slots:
    void slotSearchChange(const QString& text);
    void slotSearchResult(SearchType type, SearchState state, int rows);
    void slotSearchEnterprise();
    void slotEtpSearchIsBottom();
    void slotEtpSearchIsHalf();
    void slotSearchProtectTimeOut();
    // Keys of the search bar: handed to the list after the current event.
    void keyPressEvent(QKeyEvent* event) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    virtual void retranslateUi();

private:
    KQ_Model_SearchModel* searchModel();
    KQ_Common_QssWidget* stateRow(const char* name, QLabel* label);
    void stopSpinners();

    QString m_searchText;
    SearchType m_searchType = SEARCH_TYPE_LOCAL;
    SearchState m_searchState = SEARCH_STATE_MORE;
    QVBoxLayout* m_mainLayout;
    KQ_Search_WSearchView* m_view = nullptr;
    KQ_Model_SearchModel* m_model = nullptr;
    QLabel* m_labelSearchEnterprise;
    QLabel* m_labelNoResult;
    QLabel* m_labelSearching;
    QLabel* m_labelSearchingBottom;
    QLabel* m_labelTimeOut;
    KQ_Common_QssWidget* m_wSearchEnterprise;
    KQ_Common_QssWidget* m_wNoResult;
    KQ_Common_QssWidget* m_wSearching;
    KQ_Common_QssWidget* m_wSearchingBottom;
    KQ_Common_QssWidget* m_wTimeOut;
    QTimer* m_enterpriseTimer;
    QTimer* m_protectTimer;
    QMovie* m_searchingMovie;
    QMovie* m_bottomMovie;
};

#pragma once

#include "kq_common_qsswidget.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The page bar under every history list: first, previous, "page/count", next, last. A click
// reports its page code (0 first, 1 last, 2 previous, 3 next, 4 clear); the numbers change only
// when the tab answers through slotPageChanged after its query.
class KQ_History_WTurnPage : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    enum PageCode { FirstPage = 0, LastPage = 1, PreviousPage = 2, NextPage = 3, ClearRows = 4 };

    explicit KQ_History_WTurnPage(QWidget* parent = nullptr);
    ~KQ_History_WTurnPage() override;

    void pageState(int& current, int& count) const;
    // The page a code asks for from the page shown: 0 when there is none to fetch (first on page
    // 1, last or next on the last page, previous on page 1, clear and unknown codes).
    int pageFor(int code) const;

    QPushButton* m_homepage = nullptr;
    QPushButton* m_trailerpage = nullptr;
    QPushButton* m_prepage = nullptr;
    QPushButton* m_nextpage = nullptr;
    QPushButton* m_clearBtn = nullptr;
    QLineEdit* m_lineedit = nullptr;
    QLabel* m_lineLab = nullptr;

signals:
    void sigTurnPage(int code);

public slots:
    void slotBtnClicked();
    void slotPageChanged(int current, int count, int pageSize);

private:
    int currentPage = 1;
    int pageCount = 1;
};
